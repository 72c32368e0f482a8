/*
 * Answers who is in a room and who may enter it, and sends messages to its users, with the mere
 * presence of a guest list marking it as private.
 */
#include "server/core/Room.h"

#include <algorithm>

namespace fennimar::server {
namespace {

constexpr int LOBBY_CAPACITY = 1000;

} // namespace

User* Room::user(int id) const {
    const auto found = std::ranges::find(_users, id, &User::id);
    return found == _users.end() ? nullptr : *found;
}

// False for an empty room too.
bool Room::hasPeople() const {
    return !std::ranges::all_of(_users, &User::isHouse);
}

void Room::setVariables(const VariableChanges& changes) {
    sendMessage(Json::object({{"op", "roomVars"}, {"room", _id}, {"vars", _variables.apply(changes)}}));
}

// The guest list starts empty, on a second call too, so earlier invitations are lost and those
// already inside are not on it.
void Room::makePrivate(int number) {
    _privateNumber = number;
    _guestList.emplace();
    setVariables({{"dbID", number}});
}

void Room::invite(AccountId account) {
    if (_guestList) _guestList->insert(account);
}

// A private room asks the list first, and the rule, if one is set, only after that.
bool Room::admits(AccountId account) const {
    return !_guestList || _guestList->contains(account) || (_guestRule && _guestRule(account));
}

void Room::sendMessage(const Json& message) const {
    const std::string text = message.dump();
    for (const User* user : _users) user->sendText(text);
}

Json Room::toJson() const {
    return Json::object({
        {"id", _id},
        {"name", _name},
        {"game", isGame()},
        {"limbo", !isGame()},
        {"users", std::ranges::count(_users, false, &User::isSpectator)},
        {"maxUsers", isGame() ? _seats : LOBBY_CAPACITY},
        {"vars", _variables.toJson()},
    });
}

} // namespace fennimar::server
