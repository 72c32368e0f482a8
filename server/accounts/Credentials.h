#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/accounts/Account.h"
#include "server/accounts/LoginGuard.h"

namespace fennimar::server {

class Database;

/// What a try of a token comes to. Only a right one converts to true.
struct TokenVerdict {
    enum Kind { RIGHT, WRONG, HELD };

    explicit operator bool() const { return kind == RIGHT; }
    bool isHeld() const { return kind == HELD; }

    Kind kind = WRONG;
    /// For a held try, the seconds until the next is heard.
    double wait = 0;
};

/// Each account's one token, a guest's own or the one issued at a social sign-in, and the web sessions opened with it.
/// Only digests keyed with the server's own key are stored, so that a copy of the database alone gives nothing away.
class Credentials {
public:
    /// An empty key, as for a database in memory, is replaced by one that lasts as long as this object.
    Credentials(Database& database, const Scheduler& scheduler, std::string key);

    void set(AccountId account, std::string_view token);
    /// The account was made from that address, which is its owner's from now on.
    void madeFrom(AccountId account, const std::string& address) { _guard.succeeded(account, address); }
    /// Whether the token is the account's. While the account or the address has to wait after too many wrong ones,
    /// the try is held, unheard.
    TokenVerdict check(AccountId account, std::string_view token, const std::string& address);
    /// Whether the request repeats the one that made the account: the same token, from an address that the account is
    /// known at. It counts as no try, so that nobody elsewhere can guess with it.
    bool isRepeatFrom(AccountId account, std::string_view token, const std::string& address);

    /// A new web session for the account, to be proved with `isSession`. The last few of each account stay open.
    std::string openSession(AccountId account);
    bool isSession(AccountId account, std::string_view session);

private:
    std::string keyed(std::string_view salt, std::string_view secret) const;
    /// Nothing for an account that has no token.
    std::optional<bool> compare(AccountId account, std::string_view token);

    Database& _database;
    LoginGuard _guard;
    std::string _key;
};

} // namespace fennimar::server
