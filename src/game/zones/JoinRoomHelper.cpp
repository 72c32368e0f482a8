/*
 * Runs one join from start to finish: an optional private-room check, a zone switch if the table
 * is in another zone, the request for the table, and then the game room or an error. Each step is
 * started by the callback or server event of the one before. All outcomes that are reported to the
 * caller pass through finish(), which disposes the helper before calling the caller's function. A
 * new connection ends the join without calling either function.
 */
#include "game/zones/JoinRoomHelper.h"

#include "game/State_GameRoom.h"
#include "game/zones/PrivateRoomJoinCheck.h"
#include "game/zones/SwitchZoneHelper.h"
#include "game/zones/ZoneDisplayNames.h"
#include "lobby/State_Lobby.h"
#include "platform/core/Text.h"
#include "session/ConnectHelper.h"
#include "session/ServerConnection.h"
#include "shell/StateManager.h"
#include "shell/popups/PopupManager.h"
#include "shell/popups/standard/Popup_BasicError.h"
#include "shell/text/StringData.h"

namespace fennimar {

using ZoneDisplayNames::PRIVATE_ROOMS;

JoinRoomHelper::JoinRoomHelper(int targetZoneId, int targetRoomId, std::string targetFriendId, Callback<> onSuccess,
                               Callback<> onFail)
    : _targetZoneName(ZoneDisplayNames::getActualNameFromZoneID(targetZoneId)),
      _targetRoomId(targetRoomId),
      _targetFriendId(std::move(targetFriendId)),
      _onSuccess(*this, std::move(onSuccess)),
      _onFail(*this, std::move(onFail)) {
    holdUntilDisposed();
    ServerConnection& connection = ServerConnection::Instance();
    // The listeners are in place before the check or the join request is sent, so that no answer
    // can be missed.
    listen(connection, ServerConnection::EXTENSION_RESPONSE, &JoinRoomHelper::onReply);
    listen(connection, ServerConnection::JOIN_ROOM, &JoinRoomHelper::onJoinRoom);
    listen(connection, ServerConnection::JOIN_ROOM_ERROR, &JoinRoomHelper::onJoinRoomError);
    listen(ConnectHelper::Instance(), ConnectHelper::CONNECTION_SUCCESS, &JoinRoomHelper::dispose);

    // An unknown zone has no name to log in to, so the join fails here, inside the constructor.
    if (_targetZoneName.empty()) {
        failToJoin();
    } else if (isForPrivateRoom()) {
        _privateRoomJoinCheck = make<PrivateRoomJoinCheck>(_targetRoomId, guarded(&JoinRoomHelper::goToTargetZone),
                                                           guarded(&JoinRoomHelper::failToJoinPrivateRoom));
    } else {
        goToTargetZone();
    }
}

void JoinRoomHelper::goToTargetZone() {
    _startingZoneName = ServerConnection::Instance().currentZone();
    // Case is ignored, so a zone name that differs only in case does not cause a needless logout.
    if (toUpper(_targetZoneName) == toUpper(_startingZoneName)) return askForTable();

    _hasLeftZone = switchToLobbyOf(_targetZoneName, guarded([this](Room*) { askForTable(); }));
    // A refused switch sends no event, so the failure has to be reported from here.
    if (!_hasLeftZone) return failToJoin();
    State_GameRoom::setJoiningPrivateRoom(true);
}

bool JoinRoomHelper::switchToLobbyOf(std::string_view zoneName, Callback<Room*> onArrival) {
    const auto zoneSwitch = make<SwitchZoneHelper>(zoneName, SwitchZoneHelper::LOBBY, std::move(onArrival));
    // Finishes without an error popup, since the switch shows its own notice when it fails.
    listen(*zoneSwitch, SwitchZoneHelper::FAILED, [this] { finish(_onFail); });
    // Stored before the start, because the arrival callback can run inside startSwitch().
    _switch = zoneSwitch;
    return zoneSwitch->startSwitch();
}

// Chooses the request by zone. The private zone takes the room's own number, and a private target
// reached in any other zone is a failure. Elsewhere a friend's id takes precedence over the room
// id. The result comes back later through onJoinRoom(), onJoinRoomError() or onReply().
void JoinRoomHelper::askForTable() {
    ServerConnection& connection = ServerConnection::Instance();
    if (connection.currentZone() == PRIVATE_ROOMS) {
        sendToZone("rPRJR", Json::object({{"roomId", _targetRoomId}}));
    } else if (isForPrivateRoom()) {
        failToJoinPrivateRoom();
    } else if (!_targetFriendId.empty()) {
        sendToZone("rJU", Json::object({{"user_id", _targetFriendId}}));
    } else {
        connection.joinRoom(_targetRoomId);
    }
}

void JoinRoomHelper::onJoinRoom(Room* room) {
    if (!room) return failToJoin();
    // The switch joins a lobby on the way, which raises the same event. That room is not the
    // target, so the helper goes on waiting.
    if (!room->isGame()) return;
    StateManager::Instance().switchState(make<State_GameRoom>(*room));
    finish(_onSuccess);
}

void JoinRoomHelper::onJoinRoomError() {
    // During a switch the error is the switch's to report.
    if (!_switch) backToStartingLobby();
}

void JoinRoomHelper::onReply(const Reply& reply) {
    if (reply.name() == "tJKO") {
        // Makes failToJoin() say that the friend is not in a room, even if the way there first
        // leads back through a lobby.
        _joinFriendFailed = true;
        isForPrivateRoom() ? backToStartingLobby() : failToJoin();
    } else if (reply.name() == "rPRRJE") {
        backToStartingLobby();
    }
}

void JoinRoomHelper::backToStartingLobby() {
    // Empty means that goToTargetZone() has not run yet, so the player has not been moved and
    // there is nowhere to return to.
    if (_startingZoneName.empty()) return;
    const auto zone =
        _startingZoneName == PRIVATE_ROOMS ? ZoneDisplayNames::LONDON : std::string_view(_startingZoneName);
    const auto showLobby = [this](Room*) {
        StateManager::Instance().switchState(make<State_Lobby>());
        failToJoin();
    };
    // On success showLobby reports the failure after the lobby is shown, so it is reported here
    // only when the switch did not start.
    if (!switchToLobbyOf(zone, guarded(showLobby))) failToJoin();
}

bool JoinRoomHelper::isForPrivateRoom() const {
    return _targetZoneName == PRIVATE_ROOMS;
}

void JoinRoomHelper::failToJoin() {
    doFail("Message", _joinFriendFailed ? "USER_NOT_IN_ROOM_ERROR_MESSAGE" : "JOIN_ROOM_ERROR_MESSAGE");
}

void JoinRoomHelper::failToJoinPrivateRoom() {
    doFail(StringData::getString("JOIN_PRIVATE_ROOM_ERROR_TITLE"), "JOIN_PRIVATE_ROOM_ERROR_MESSAGE");
}

void JoinRoomHelper::doFail(const std::string& title, std::string_view messageId) {
    // A table that is still shown was left behind with its zone.
    StateManager& states = StateManager::Instance();
    if (_hasLeftZone && states.currentState<State_GameRoom>()) states.switchState(make<State_Lobby>());

    PopupManager::Instance().push(make<Popup_BasicError>(title, StringData::getString(messageId)));
    finish(_onFail);
}

// The callback is taken by value, so it outlives dispose(). Disposing first means that the
// caller's function runs when this join is already over.
void JoinRoomHelper::finish(Callback<> outcome) {
    if (_hasLeftZone) State_GameRoom::setJoiningPrivateRoom(false);
    dispose();
    outcome();
}

void JoinRoomHelper::onDispose() {
    // Ends a check that is still waiting, so that its answer cannot act on a join that is gone.
    if (_privateRoomJoinCheck) _privateRoomJoinCheck->dispose();
    Object::onDispose();
}

} // namespace fennimar
