/*
 * Takes the player into a private room that has been created: it switches to the private rooms'
 * zone, asks for the seat with the list of invited users, and waits for the join or an error. The
 * object holds itself alive meanwhile, so each ending has to dispose of it.
 */
#include "lobby/privaterooms/CreatedRoomJoin.h"

#include "game/State_GameRoom.h"
#include "game/zones/ZoneDisplayNames.h"
#include "lobby/State_Lobby.h"
#include "lobby/ZoneSwitch.h"
#include "lobby/privaterooms/Popup_PrivateRoom.h"
#include "session/ConnectHelper.h"
#include "session/ServerConnection.h"
#include "shell/StateManager.h"

namespace fennimar {

void CreatedRoomJoin::start() {
    holdUntilDisposed();
    // A new connection ends the attempt.
    listen(ConnectHelper::Instance(), ConnectHelper::CONNECTION_SUCCESS, &CreatedRoomJoin::dispose);
    switchToLobbyOf(ZoneDisplayNames::PRIVATE_ROOMS, guarded(&CreatedRoomJoin::askForSeat),
                    guarded(&CreatedRoomJoin::dispose));
    // The switch may already have ended the attempt during the call above, and then the flag must
    // not be raised.
    if (!isDisposed()) State_GameRoom::setJoiningPrivateRoom(true);
}

void CreatedRoomJoin::askForSeat() {
    ServerConnection& connection = ServerConnection::Instance();
    // The listeners are in place before the request goes out.
    listen(connection, ServerConnection::EXTENSION_RESPONSE, &CreatedRoomJoin::onReply);
    listen(connection, ServerConnection::JOIN_ROOM, &CreatedRoomJoin::onJoinRoom);
    listen(connection, ServerConnection::JOIN_ROOM_ERROR, &CreatedRoomJoin::fail);
    sendToZone("rPRFCR", Json::object({
                             {"roomId", _targetRoomId},
                             {"invitedUsers", Json::array(Json::Array(_invitedUsers.begin(), _invitedUsers.end()))},
                         }));
}

void CreatedRoomJoin::onReply(const Reply& reply) {
    if (reply.name() == "rPRRJE") fail();
}

void CreatedRoomJoin::onJoinRoom(const Ref<Room>& room) {
    // Disposed first, so that no later reply reaches a finished attempt.
    dispose();
    if (room && room->isGame()) StateManager::Instance().switchState(make<State_GameRoom>(*room));
}

void CreatedRoomJoin::fail() {
    dispose();
    // Takes back the flag that start raised.
    State_GameRoom::setJoiningPrivateRoom(false);
    // A table that is still on screen was left on the way here.
    StateManager& states = StateManager::Instance();
    if (states.currentState<State_GameRoom>()) states.switchState(make<State_Lobby>());
    Popup_PrivateRoom::showError("CREATE_PRIVATE_ROOM_ERROR");
}

} // namespace fennimar
