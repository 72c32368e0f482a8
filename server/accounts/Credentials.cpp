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

bool Credentials::check(AccountId account, std::string_view token, const std::string& address) {
    if (!_guard.allows(account, address)) return false;
    const auto stored = _database.row("SELECT salt, hash FROM tokens WHERE account = ?", account);
    const std::string salt = stored ? stored->text(0) : "";
    const std::string hash = stored ? stored->text(1) : "";
    const bool isKeyed = hash.starts_with(KEYED);
    const bool isRight =
        stored && secretsEqual(isKeyed ? keyed(salt, token) : sha256Hex(salt + std::string(token)), hash);
    if (!isRight) {
        _guard.failed(stored ? account : 0, address);
        return false;
    }
    _guard.succeeded(account);
    if (!isKeyed) set(account, token);
    return true;
}

std::string Credentials::openSession(AccountId account) {
    const std::string session = toHex(secureRandomBytes(SESSION_BYTES));
    _database.run("INSERT INTO web_sessions (account, hash) VALUES (?, ?)", account, keyed("", session));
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
