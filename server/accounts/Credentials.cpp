#include "server/accounts/Credentials.h"

#include "platform/core/Digest.h"
#include "server/accounts/Database.h"

namespace fennimar::server {
namespace {

constexpr std::size_t SALT_BYTES = 16;

} // namespace

void Credentials::set(AccountId account, std::string_view token) {
    const std::string salt = toHex(secureRandomBytes(SALT_BYTES));
    _database.run("REPLACE INTO tokens VALUES (?, ?, ?)", account, salt, sha256Hex(salt + std::string(token)));
}

bool Credentials::check(AccountId account, std::string_view token) const {
    const auto stored = _database.row("SELECT salt, hash FROM tokens WHERE account = ?", account);
    return stored && secretsEqual(sha256Hex(stored->text(0) + std::string(token)), stored->text(1));
}

} // namespace fennimar::server
