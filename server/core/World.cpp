#include "server/core/World.h"

#include <exception>

#include "server/accounts/Accounts.h"
#include "server/accounts/Database.h"
#include "server/accounts/Level.h"
#include "server/core/Connection.h"
#include "server/core/Scheduler.h"

namespace fennimar::server {
namespace {

/// Runs every step whatever the one before did, and then throws the first failure, if there was one.
class Steps {
public:
    void run(const std::function<void()>& step) {
        try {
            step();
        } catch (...) {
            if (!_failure) _failure = std::current_exception();
        }
    }
    void end() const {
        if (_failure) std::rethrow_exception(_failure);
    }

private:
    std::exception_ptr _failure;
};

} // namespace

World::World(Database& database, Accounts& accounts, const Scheduler& scheduler)
    : _database(database), _accounts(accounts), _scheduler(scheduler) {
    for (const std::string_view name : ZONE_NAMES) addRoom(*zoneNamed(name), "Lobby", 0);
}

Room& World::addTable(Zone zone, std::string name, int seats) {
    return addRoom(zone, std::move(name), seats);
}

Room& World::addRoom(Zone zone, std::string name, int seats) {
    const int id = ++_lastRoomId;
    return _rooms.try_emplace(id, id, zone, std::move(name), seats).first->second;
}

void World::removeRoom(Room& room) {
    while (!room.users().empty()) {
        User& user = *room.users().back();
        user.isHouse() ? logOut(user) : join(user, lobby(room.zone()));
    }
    for (const User* user : people()) {
        if (user->zone() != room.zone() || !room.admits(user->account())) continue;
        user->sendMessage(Json::object({{"op", "roomDeleted"}, {"room", room.id()}}));
    }
    _rooms.erase(room.id());
}

Room* World::room(int id) {
    const auto found = _rooms.find(id);
    return found == _rooms.end() ? nullptr : &found->second;
}

std::vector<Room*> World::roomsIn(Zone zone) {
    std::vector<Room*> rooms;
    for (auto& [id, room] : _rooms) {
        if (room.zone() == zone) rooms.push_back(&room);
    }
    return rooms;
}

User& World::logIn(AccountId account, Zone zone, Connection* connection) {
    User& user = _users.try_emplace(account, ++_lastUserId, account, zone, connection, _database).first->second;
    showAccount(user);
    return user;
}

void World::logOut(User& user) {
    // The user is gone whatever fails on the way out, so that nothing is left holding a connection that ends.
    Steps steps;
    steps.run([&] { leave(user); });
    _users.erase(user.account());
    steps.end();
}

void World::expel(User& user, const Reply& farewell) {
    if (Connection* connection = user._connection) {
        connection->send(replyMessage(farewell).dump());
        connection->close();
    }
    logOut(user);
}

void World::join(User& user, Room& room) {
    // A person's move that a request asks for is made once the request's work is kept, and not at all when that is
    // undone, so that where they are agrees with what they are told; and what the move itself writes, such as the
    // chips of a seat that it frees or fills, is then no part of a request that can fail.
    if (!user.isHouse() && _database.isInTransaction()) {
        return _database.whenKept([this, account = user.account(), id = user.id(), roomId = room.id()] {
            User* mover = userOf(account);
            Room* target = this->room(roomId);
            if (mover && mover->id() == id && target) join(*mover, *target);
        });
    }
    leave(user);
    user._spectator = room.isGame();
    room.sendMessage(Json::object({{"op", "entered"}, {"user", user.toJson()}}));
    user._room = &room;
    room._users.push_back(&user);

    if (!user.isHouse()) {
        Json users = Json::array();
        for (const User* present : room.users()) users.push(present->toJson());
        user.sendMessage(Json::object({{"op", "joined"}, {"room", room.toJson()}, {"users", std::move(users)}}));
    }
    if (room.extension()) room.extension()->onJoined(user);
}

void World::leave(User& user) {
    Room* room = user.room();
    if (!room) return;
    Steps steps;
    if (room->extension()) steps.run([&] { room->extension()->onLeaving(user); });
    std::erase(room->_users, &user);
    user._room = nullptr;
    steps.run([&] { room->sendMessage(Json::object({{"op", "left"}, {"user", user.id()}})); });
    if (room->extension()) steps.run([&] { room->extension()->onLeft(user); });
    if (onRoomLeft) steps.run([&] { onRoomLeft(*room); });
    steps.end();
}

User* World::userOf(AccountId account) {
    const auto found = _users.find(account);
    return found == _users.end() ? nullptr : &found->second;
}

std::vector<User*> World::people() {
    std::vector<User*> people;
    for (auto& [account, user] : _users) {
        if (!user.isHouse()) people.push_back(&user);
    }
    return people;
}

void World::showAccount(User& user) {
    const Account account = _accounts.get(user.account());
    const Level level = levelAt(account.experience);
    VariableChanges changes{
        {"realName", account.name}, {"flag", account.flag},     {"vip_active", account.isVip(_scheduler.now())},
        {"level", level.number},    {"level_str", level.title},
    };
    std::erase_if(changes, [&](const auto& change) { return user.variables().text(change.name) == change.value; });
    if (!changes.empty()) user.setVariables(changes);
}

} // namespace fennimar::server
