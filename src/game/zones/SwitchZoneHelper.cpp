/*
 * Moves the player to a room in a given zone as a chain of callbacks: log out, log in, get the
 * room list, join. The chain is shortened where it can be, by skipping the login in the current
 * zone, the request when rooms are already known, and the join when the player is already there. A
 * shared weak reference to the running switch keeps a second one from starting alongside it.
 */
#include "game/zones/SwitchZoneHelper.h"

#include "game/zones/ZoneDisplayNames.h"
#include "platform/core/Trace.h"
#include "session/ConnectHelper.h"
#include "session/ServerConnection.h"
#include "session/SessionManager.h"
#include "session/signin/LoginNotices.h"

namespace fennimar {

namespace {

struct RunningSwitch {
    Weak<SwitchZoneHelper> helper;
};

} // namespace

SwitchZoneHelper::SwitchZoneHelper(std::string_view zoneName, int roomId, Callback<Room*> onSwitchOK)
    : _zoneName(zoneName), _roomId(roomId), _onSwitchOK(*this, std::move(onSwitchOK)) {}

bool SwitchZoneHelper::startSwitch() {
    auto& running = perRun<RunningSwitch>();
    if (running.helper) {
        trace("SwitchZoneHelper: not switching to {}, because another switch is running", _zoneName);
        // Only the false return tells the caller. FAILED is not dispatched, as nothing was tried.
        dispose();
        return false;
    }
    running.helper = this;
    holdUntilDisposed();
    // A switch that lost its connection would otherwise bar every later one.
    listen(ConnectHelper::Instance(), ConnectHelper::CONNECTION_SUCCESS, &SwitchZoneHelper::dispose);

    ServerConnection& connection = ServerConnection::Instance();
    // The private zone is excluded, so a switch to it logs out and in again even from within. For
    // other zones the rest can run at once, which is why the callback may come before
    // startSwitch() returns.
    if (_zoneName == connection.currentZone() && _zoneName != ZoneDisplayNames::PRIVATE_ROOMS) {
        onLoggedIn();
    } else {
        connection.logout(guarded(&SwitchZoneHelper::logIn));
    }
    return true;
}

void SwitchZoneHelper::logIn() {
    const SessionManager& session = SessionManager::Instance();
    ServerConnection::Instance().login(_zoneName, session.userDBID(), session.accessToken(),
                                       guarded(&SwitchZoneHelper::onLoggedIn), guarded(&SwitchZoneHelper::fail));
}

void SwitchZoneHelper::onLoggedIn() {
    ServerConnection& connection = ServerConnection::Instance();
    // Listened to only after the login, so that joins in the zone being left do not end the
    // switch.
    listen(connection, ServerConnection::JOIN_ROOM, &SwitchZoneHelper::finish);
    listen(connection, ServerConnection::JOIN_ROOM_ERROR, [this] { fail("Join Room Error"); });

    if (!connection.getRoomList().empty()) return joinTargetRoom();
    listen(connection, ServerConnection::ROOM_LIST_UPDATE, &SwitchZoneHelper::joinTargetRoom);
    connection.requestRoomList();
}

void SwitchZoneHelper::joinTargetRoom() {
    ServerConnection& connection = ServerConnection::Instance();
    // Later list updates would otherwise ask for the room a second time.
    unlisten(connection, ServerConnection::ROOM_LIST_UPDATE);

    const Room* active = connection.getActiveRoom();
    if (active && (_roomId == LOBBY ? active->getName() == "Lobby" : active->getId() == _roomId)) {
        finish(nullptr);
    } else if (_roomId == LOBBY) {
        connection.autoJoin();
    } else {
        connection.joinRoom(_roomId);
    }
}

void SwitchZoneHelper::finish(Room* room) {
    _onSwitchOK(room);
    dispose();
}

void SwitchZoneHelper::fail(const std::string& reason) {
    trace("SwitchZoneHelper: the switch to {} failed: {}", _zoneName, reason);
    // The switch is over before anyone hears of it, so that whoever hears may start the next one at once.
    perRun<RunningSwitch>().helper = nullptr;
    // Listeners hear of the failure before dispose(), and the notice to the player comes last.
    dispatch(FAILED);
    dispose();
    LoginNotices::showRefused(reason);
}

} // namespace fennimar
