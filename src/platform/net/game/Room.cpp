/*
 * Looks up users by id and overwrites a room's description in place, so whoever holds the room
 * sees the change.
 */
#include "platform/net/game/Room.h"

#include "platform/core/Json.h"

namespace fennimar {

User* Room::getUser(int id) const {
    const auto found = _users.find(id);
    return found == _users.end() ? nullptr : found->second.get();
}

void Room::update(const Json& description) {
    _id = description["id"].integer();
    _name = description["name"].text();
    _game = description["game"].flag();
    _limbo = description["limbo"].flag();
    // This is just a number; the user map is left as it is.
    _userCount = description["users"].integer();
    _maxUsers = description["maxUsers"].integer();
    replaceVariables(description["vars"]);
}

} // namespace fennimar
