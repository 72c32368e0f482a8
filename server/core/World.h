#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "server/core/Room.h"

namespace fennimar::server {

class Accounts;
class Database;
class Scheduler;

/// Who is where: every zone's rooms, and the users in them.
class World {
public:
    /// Begins with a lobby in each zone.
    World(Database& database, Accounts& accounts, const Scheduler& scheduler);

    Room& addTable(Zone zone, std::string name, int seats);
    /// Sends the people in it to the lobby and the house players home. Not for the room's own extension to call.
    void removeRoom(Room& room);
    Room* room(int id);
    Room& lobby(Zone zone) { return *roomsIn(zone).front(); }
    /// In the order of their ids, the lobby first.
    std::vector<Room*> roomsIn(Zone zone);

    /// The account must exist and not be logged in. A house player has no connection.
    User& logIn(AccountId account, Zone zone, Connection* connection);
    /// The end of the `User`.
    void logOut(User& user);
    /// Sends a last reply, logs the user out and closes the connection. The reply goes at once, with the close,
    /// whatever becomes of the work around it.
    void expel(User& user, const Reply& farewell);
    /// Leaves the present room, if any, and enters the given one; a person within a transaction, once it is kept.
    void join(User& user, Room& room);

    /// Null while the account is not logged in.
    User* userOf(AccountId account);
    /// Everyone who is logged in, but for the house players.
    std::vector<User*> people();
    /// Sends a reply to the account, if it is logged in.
    template <class... Values>
    void sendTo(AccountId account, std::string_view name, const Values&... values) {
        if (const User* user = userOf(account)) user->send(name, values...);
    }

    /// Brings the name, flag, level and VIP mark that others see in line with the account.
    void showAccount(User& user);

    /// Called after a user has left the room.
    std::function<void(Room&)> onRoomLeft;

private:
    Room& addRoom(Zone zone, std::string name, int seats);
    void leave(User& user);

    Database& _database;
    Accounts& _accounts;
    const Scheduler& _scheduler;
    std::map<AccountId, User> _users;
    std::map<int, Room> _rooms;
    int _lastUserId = 0;
    int _lastRoomId = 0;
};

} // namespace fennimar::server
