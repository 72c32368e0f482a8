#pragma once

#include <string>
#include <string_view>

#include "server/accounts/Account.h"
#include "server/accounts/LoginGuard.h"

namespace fennimar::server {

class Database;

/// Each account's one token, a guest's own or the one issued at a social sign-in, and the web sessions opened with it.
/// Only digests keyed with the server's own key are stored, so that a copy of the database alone gives nothing away.
class Credentials {
public:
    /// An empty key, as for a database in memory, is replaced by one that lasts as long as this object.
    Credentials(Database& database, const Scheduler& scheduler, std::string key);

    void set(AccountId account, std::string_view token);
    /// Whether the token is the account's, unless the account or the address has to wait after too many wrong ones.
    bool check(AccountId account, std::string_view token, const std::string& address);

    /// A new web session for the account, to be proved with `isSession`. The last few of each account stay open.
    std::string openSession(AccountId account);
    bool isSession(AccountId account, std::string_view session);

private:
    std::string keyed(std::string_view salt, std::string_view secret) const;

    Database& _database;
    LoginGuard _guard;
    std::string _key;
};

} // namespace fennimar::server
