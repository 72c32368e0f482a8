#pragma once

#include <vector>

#include "server/accounts/Account.h"

namespace fennimar::server {

class Accounts;
class Database;
class Random;
class Room;
class User;
class World;

/// The server's own players: real accounts, each of which is at one table at most and otherwise counts as in the lobby.
class HousePlayers {
public:
    /// Opens their accounts in a database that has none.
    HousePlayers(Database& database, Accounts& accounts, World& world, Random& random);

    const std::vector<AccountId>& all() const { return _accounts; }
    bool includes(AccountId account) const;
    /// Those who are at no table.
    std::vector<AccountId> idle() const;

    /// Brings one who is at no table into the room as a spectator; null when there is none. `World::logOut` sends a
    /// house player home.
    User* bring(Room& room);
    /// Null when that one is at a table already.
    User* bring(Room& room, AccountId account);

private:
    World& _world;
    Random& _random;
    std::vector<AccountId> _accounts;
};

} // namespace fennimar::server
