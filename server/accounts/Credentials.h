#pragma once

#include <string_view>

#include "server/accounts/Account.h"

namespace fennimar::server {

class Database;

/// Each account's one token: a guest's own, or the one issued at a social sign-in. Only a salted hash is stored.
class Credentials {
public:
    explicit Credentials(Database& database) : _database(database) {}

    void set(AccountId account, std::string_view token);
    bool check(AccountId account, std::string_view token) const;

private:
    Database& _database;
};

} // namespace fennimar::server
