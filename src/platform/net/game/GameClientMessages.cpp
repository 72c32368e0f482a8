/*
 * Applies the server's messages to the client's rooms and users and dispatches the matching
 * events. The text is parsed in onMessage, which picks a handler by its "op"; handlers change the
 * state before they dispatch, so listeners see the new state. Messages about a user go through
 * userNamedIn, which knows just the active room's users, and are dropped when it finds nobody.
 * Arrivals, departures and spectator switches also go through recountUsers.
 */
#include <algorithm>

#include "platform/core/Trace.h"
#include "platform/net/game/GameClient.h"

namespace fennimar {

void GameClient::onMessage(const std::string& text) {
    static const std::map<std::string_view, void (GameClient::*)(const Json&)> HANDLERS{
        {"reply", &GameClient::onReply},
        {"loggedOut", &GameClient::onLoggedOut},
        {"rooms", &GameClient::onRooms},
        {"roomDeleted", &GameClient::onRoomDeleted},
        {"joined", &GameClient::onJoined},
        {"joinError", &GameClient::onJoinError},
        {"roomVars", &GameClient::onRoomVariables},
        {"userVars", &GameClient::onUserVariables},
        {"entered", &GameClient::onEntered},
        {"left", &GameClient::onLeft},
        {"switched", &GameClient::onSwitched},
        {"said", &GameClient::onSaid},
        {"told", &GameClient::onTold},
        {"notice", &GameClient::onNotice},
    };
    const Json message = Json::read(text);
    const auto handler = HANDLERS.find(message["op"].text());
    if (handler == HANDLERS.end()) return trace("GameClient: ignored the message \"{}\"", message["op"].text());
    (this->*handler->second)(message);
}

void GameClient::onReply(const Json& message) {
    std::vector<std::string> fields;
    for (const Json& field : message["fields"].items()) fields.push_back(field.text());
    dispatch(EXTENSION_RESPONSE, {message["kind"].text(), Reply(std::move(fields))});
}

void GameClient::onLoggedOut(const Json&) {
    // The rooms go but the connection stays open, and no ROOM_LEFT is dispatched for the active
    // one.
    _rooms.clear();
    _activeRoom = nullptr;
    dispatch(LOGOUT);
}

void GameClient::onRooms(const Json& message) {
    std::map<int, Ref<Room>> rooms;
    // The active room stays listed even if the message leaves it out.
    if (_activeRoom) rooms[_activeRoom->getId()] = _activeRoom;
    for (const Json& description : message["rooms"].items()) {
        rooms[description["id"].integer()] = describedRoom(description);
    }
    // Swapped in only now because describedRoom looks up known rooms in the old map; rooms that
    // were not listed drop out here.
    _rooms = std::move(rooms);
    dispatch(ROOM_LIST_UPDATE);
}

void GameClient::onRoomDeleted(const Json& message) {
    // The extracted entry keeps the room alive for the event, and an unknown id dispatches
    // nothing.
    if (const auto deleted = _rooms.extract(message["room"].integer())) dispatch(ROOM_DELETED, deleted.mapped());
}

void GameClient::onJoined(const Json& message) {
    if (!message["room"].isObject()) return dispatch(JOIN_ROOM, nullptr);

    const Ref<Room> room = describedRoom(message["room"]);
    // The old users are dropped, so joining the same room again starts from the message's list
    // alone.
    room->_users.clear();
    for (const Json& user : message["users"].items()) room->_users[user["id"].integer()] = make<User>(user);
    _rooms[room->getId()] = room;
    // The new room is active before either event, so a ROOM_LEFT listener must take the old one
    // from the event. A first join dispatches just JOIN_ROOM.
    if (const Ref<Room> left = std::exchange(_activeRoom, room)) dispatch(ROOM_LEFT, left);
    dispatch(JOIN_ROOM, room);
}

void GameClient::onJoinError(const Json& message) {
    dispatch(JOIN_ROOM_ERROR, message["text"].text());
}

void GameClient::onRoomVariables(const Json& message) {
    if (Room* room = getRoom(message["room"].integer())) {
        dispatch(ROOM_VARIABLES_UPDATE, {room, room->applyVariables(message["vars"])});
    }
}

void GameClient::onUserVariables(const Json& message) {
    if (const auto user = userNamedIn(message)) {
        dispatch(USER_VARIABLES_UPDATE, {user, user->applyVariables(message["vars"])});
    }
}

void GameClient::onEntered(const Json& message) {
    if (!_activeRoom) return;
    const auto user = make<User>(message["user"]);
    // A repeated id replaces the earlier user.
    _activeRoom->_users[user->getId()] = user;
    recountUsers();
    dispatch(USER_ENTER_ROOM, user);
}

void GameClient::onLeft(const Json& message) {
    const auto user = userNamedIn(message);
    if (!user) return;
    // Finding a user implies that there is an active room, and the reference held here keeps the
    // user alive past the erase.
    _activeRoom->_users.erase(user->getId());
    recountUsers();
    dispatch(USER_LEAVE_ROOM, user);
}

void GameClient::onSwitched(const Json& message) {
    const auto user = userNamedIn(message);
    if (!user) return;
    user->_spectator = message["spectator"].flag();
    recountUsers();
    dispatch(user->isSpectator() ? PLAYER_SWITCHED : SPECTATOR_SWITCHED, user);
}

void GameClient::onSaid(const Json& message) {
    if (const auto user = userNamedIn(message)) dispatch(PUBLIC_MESSAGE, {user, message["text"].text()});
}

void GameClient::onTold(const Json& message) {
    if (const auto user = userNamedIn(message)) dispatch(PRIVATE_MESSAGE, {user, message["text"].text()});
}

void GameClient::onNotice(const Json& message) {
    dispatch(ADMIN_MESSAGE, message["text"].text());
}

// A room that is known already stays the same object, because views hold on to it.
Ref<Room> GameClient::describedRoom(const Json& description) const {
    Room* known = getRoom(description["id"].integer());
    if (!known) return make<Room>(description);
    known->update(description);
    return known;
}

Ref<User> GameClient::userNamedIn(const Json& message) const {
    return _activeRoom ? _activeRoom->getUser(message["user"].integer()) : nullptr;
}

void GameClient::recountUsers() {
    // Needs an active room. Spectators do not count: five users with two spectating make 3. The
    // number is stored either way, but the event comes only if it was different before, say 4.
    const auto players = static_cast<int>(
        std::ranges::count_if(_activeRoom->_users, [](const auto& entry) { return !entry.second->isSpectator(); }));
    if (std::exchange(_activeRoom->_userCount, players) != players) dispatch(USER_COUNT_CHANGE, _activeRoom);
}

} // namespace fennimar
