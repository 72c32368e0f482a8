/*
 * Checks players' tokens and keeps the digests that logins and web sessions are tested against.
 * check() asks the guard first, then compares, and reports the outcome back to the guard, which
 * says how long a later try has to wait. New digests of tokens and sessions go through keyed(), so
 * both depend on the server's key: under another key, the keyed digests already stored no longer
 * match.
 */
#include "server/accounts/Credentials.h"

#include "platform/core/Digest.h"
#include "server/accounts/Database.h"

namespace fennimar::server {
namespace {

constexpr std::size_t SALT_BYTES = 16;
constexpr std::size_t KEY_BYTES = 32;
constexpr std::size_t SESSION_BYTES = 24;
/// One for each device that a player may use at once.
constexpr int OPEN_SESSIONS = 4;
/// Marks a keyed digest; earlier servers stored the salted digest alone, which a login replaces.
constexpr std::string_view KEYED = "hmac:";

} // namespace

Credentials::Credentials(Database& database, const Scheduler& scheduler, std::string key)
    : _database(database), _guard(scheduler), _key(key.empty() ? secureRandomBytes(KEY_BYTES) : std::move(key)) {}

std::string Credentials::keyed(std::string_view salt, std::string_view secret) const {
    return std::string(KEYED) + hmacSha256Hex(_key, std::string(salt) + std::string(secret));
}

void Credentials::set(AccountId account, std::string_view token) {
    const std::string salt = toHex(secureRandomBytes(SALT_BYTES));
    _database.run("REPLACE INTO tokens VALUES (?, ?, ?)", account, salt, keyed(salt, token));
}

TokenVerdict Credentials::check(AccountId account, std::string_view token, const std::string& address) {
    if (const double wait = _guard.wait(account, address); wait > 0) return {TokenVerdict::HELD, wait};
    const auto isRight = compare(account, token);
    if (!isRight.value_or(false)) {
        // An account that has no token is passed to the guard as 0, not under its own id.
        _guard.failed(isRight ? account : 0, address);
        return {TokenVerdict::WRONG};
    }
    _guard.succeeded(account, address);
    return {TokenVerdict::RIGHT};
}

bool Credentials::isRepeatFrom(AccountId account, std::string_view token, const std::string& address) {
    // The guard is asked first, so the token is not even compared for an address that it does not
    // know.
    return _guard.knows(account, address) && compare(account, token).value_or(false);
}

std::optional<bool> Credentials::compare(AccountId account, std::string_view token) {
    const auto stored = _database.row("SELECT salt, hash FROM tokens WHERE account = ?", account);
    if (!stored) return std::nullopt;
    const std::string salt = stored->text(0);
    const std::string hash = stored->text(1);
    const bool isKeyed = hash.starts_with(KEYED);
    if (!secretsEqual(isKeyed ? keyed(salt, token) : sha256Hex(salt + std::string(token)), hash)) return false;
    // The plain token is at hand here and known to be right, so an older digest can be replaced by
    // a keyed one with a new salt.
    if (!isKeyed) set(account, token);
    return true;
}

std::string Credentials::openSession(AccountId account) {
    const std::string session = toHex(secureRandomBytes(SESSION_BYTES));
    _database.run("INSERT INTO web_sessions (account, hash) VALUES (?, ?)", account, keyed("", session));
    // Runs after the insert, so that the new session is among the four highest ids that stay; a
    // fifth one pushes out the oldest.
    _database.run(
        "DELETE FROM web_sessions WHERE account = ?1 AND id NOT IN "
        "(SELECT id FROM web_sessions WHERE account = ?1 ORDER BY id DESC LIMIT ?2)",
        account, OPEN_SESSIONS);
    return session;
}

bool Credentials::isSession(AccountId account, std::string_view session) {
    return !session.empty() &&
           _database.row("SELECT 1 FROM web_sessions WHERE account = ? AND hash = ?", account, keyed("", session));
}

} // namespace fennimar::server
