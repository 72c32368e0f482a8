/*
 * Wraps a `GameClient` and turns its events into the application's own. Commands go to the client,
 * and most room and user events are passed on unchanged. Extension replies go through
 * `onExtensionResponse`, which queues them while the application is inactive, to `process`, which
 * handles login, admin and forced-disconnect replies itself and broadcasts the rest. `connect`,
 * `login` and `logout` store their callbacks before they call the client, and the answer runs them
 * later. `_disconnected` is set but not cleared again, so a new login needs a new instance.
 */
#include "session/ServerConnection.h"

#include "platform/core/Trace.h"
#include "platform/net/game/GameClient.h"
#include "platform/runtime/Runtime.h"
#include "session/SessionManager.h"
#include "session/pushes/AdminMessageHandler.h"
#include "session/signin/LoginNotices.h"
#include "session/states/State_Maintenance.h"
#include "shell/Config.h"
#include "shell/DeviceUtil.h"
#include "shell/StateManager.h"
#include "shell/text/StringData.h"

namespace fennimar {

// `NO_ROOM` is handed to the client as it stands, so the two constants have to agree.
static_assert(ServerConnection::NO_ROOM == GameClient::NO_ROOM);

ServerConnection::ServerConnection() : _client(make<GameClient>()) {
    listen(*_client, GameClient::CONNECTION, [this](bool success) { success ? _onConnectOK() : _onConnectKO(); });
    listen(*_client, GameClient::LOGOUT, [this] { _onLogoutOK(); });
    listen(*_client, GameClient::EXTENSION_RESPONSE, &ServerConnection::onExtensionResponse);
    listen(*_client, ROOM_LIST_UPDATE, &ServerConnection::onRoomListUpdate);
    passOn(CONNECTION_LOST, JOIN_ROOM, JOIN_ROOM_ERROR, PUBLIC_MESSAGE, USER_VARIABLES_UPDATE, ROOM_VARIABLES_UPDATE,
           ROOM_LEFT, USER_COUNT_CHANGE, USER_ENTER_ROOM, USER_LEAVE_ROOM, SPECTATOR_SWITCHED, PLAYER_SWITCHED,
           ROOM_DELETED, ADMIN_MESSAGE);

    // On a desktop `_applicationActive` stays true, so replies are not held there.
    if (DeviceUtil::Instance().isDesktop()) return;
    listen(runtime(), Runtime::DEACTIVATE, [this] { _applicationActive = false; });
    listen(runtime(), Runtime::ACTIVATE, &ServerConnection::onActivate);
}

// Adds one listener for each event, which raises the same event again from this object. The event
// is captured by value because the listener outlives this call.
template <class... Payloads>
void ServerConnection::passOn(const Event<Payloads>&... events) {
    (listen(*_client, events, [this, events](const Payloads& payload) { dispatch(events, payload); }), ...);
}

void ServerConnection::clearConnection() {
    if (instanceExists()) Instance().dispose();
}

void ServerConnection::onDispose() {
    _heldReplies.clear();
    _client->dispose();
    Single::onDispose();
}

void ServerConnection::connect(std::string_view address, int port, Callback<> onConnectOK, Callback<> onConnectKO) {
    _onConnectOK = std::move(onConnectOK);
    _onConnectKO = std::move(onConnectKO);
    // Dividing by 1000.0 keeps the fraction: a setting of 750 would give 0.75, where integer
    // division would give 0.
    _client->setTunnel({.port = Config::SERVER_TUNNEL_PORT, .pollInterval = Config::SERVER_HTTP_POLL_SPEED / 1000.0});
    _client->connect(address, port);
}

void ServerConnection::login(std::string_view zone, std::string_view user, std::string_view password,
                             Callback<> onLoginOK, Callback<const std::string&> onLoginKO) {
    _onLoginOK = std::move(onLoginOK);
    _onLoginKO = std::move(onLoginKO);
    _client->login(zone, user, password);
}

void ServerConnection::logout(Callback<> onLogoutOK) {
    _onLogoutOK = std::move(onLogoutOK);
    _client->logout();
}

void ServerConnection::disconnectUser() {
    // The flag goes up before the client is told, so a second call does nothing, and whoever hears
    // of the disconnection already finds `IsDisconnected` true.
    if (std::exchange(_disconnected, true)) return;
    trace("ServerConnection: disconnecting user {}", getMyUserName());
    _client->disconnect();
}

void ServerConnection::preventDisconnectPopup() {
    unlisten(*_client, CONNECTION_LOST);
}

int ServerConnection::getMyUserId() const {
    return _client->myUserId();
}

const std::string& ServerConnection::getMyUserName() const {
    return _client->myUserName();
}

void ServerConnection::sendExtMessage(std::string_view extension, std::string_view command, const Json& params) {
    if (!_disconnected) _client->sendExtensionMessage(extension, command, params);
}

void ServerConnection::sendPublicMessage(std::string_view text, int roomId) {
    _client->sendPublicMessage(text, roomId);
}

void ServerConnection::sendPrivateMessage(std::string_view text, int recipientId, int roomId) {
    _client->sendPrivateMessage(text, recipientId, roomId);
}

void ServerConnection::setUserVariables(const Json& variables) {
    _client->setUserVariables(variables);
}

void ServerConnection::requestRoomList() {
    _client->requestRoomList();
}

std::vector<Ref<Room>> ServerConnection::getRoomList() const {
    return _client->getRoomList();
}

Room* ServerConnection::getActiveRoom() const {
    return _client->getActiveRoom();
}

int ServerConnection::getActiveRoomId() const {
    return _client->getActiveRoomId();
}

const Room::Users& ServerConnection::getUserList() const {
    // The result is a reference, so the empty list for use outside a room must outlive the call.
    static const Room::Users NOBODY;
    const Room* room = getActiveRoom();
    return room ? room->getUserList() : NOBODY;
}

User* ServerConnection::getUser(int serverUserId) const {
    const Room* room = getActiveRoom();
    return room ? room->getUser(serverUserId) : nullptr;
}

void ServerConnection::autoJoin() {
    // The client is asked to join only when the list has arrived; until then this flag remembers
    // the wish.
    _autoJoinPending = true;
    requestRoomList();
}

void ServerConnection::onRoomListUpdate() {
    // The exchange uses the wish up, so a later list update, such as one from a plain
    // `requestRoomList`, does not move the player to another room.
    if (std::exchange(_autoJoinPending, false)) _client->autoJoin();
    dispatch(ROOM_LIST_UPDATE);
}

void ServerConnection::joinRoom(int roomId) {
    _client->joinRoom(roomId, true);
}

void ServerConnection::backToLobby() {
    if (const Room* lobby = _client->getRoomByName("Lobby")) _client->joinRoom(lobby->getId(), false);
}

void ServerConnection::createRoom(int roomId) {
    sendExtMessage(ZONE_EXT, "rCR", Json::object({{"room_id", roomId}}));
}

void ServerConnection::createRoomServerID(int serverRoomId) {
    sendExtMessage(ZONE_EXT, "rCRS", Json::object({{"zone_name", _currentZone}, {"room_id", serverRoomId}}));
}

void ServerConnection::onExtensionResponse(const ExtensionResponse& response) {
    if (response.kind != "str") return;
    // Login answers are held as well, so a login interrupted by the background goes on only when
    // the application is active again.
    if (_applicationActive) {
        process(response.reply);
    } else {
        _heldReplies.push_back(response.reply);
    }
}

void ServerConnection::onActivate() {
    _applicationActive = true;
    while (!_heldReplies.empty()) {
        // The reply is taken off the queue before it is handled. A handler may dispose of the
        // connection, which clears the queue, and the loop then simply ends.
        const Reply reply = std::move(_heldReplies.front());
        _heldReplies.pop_front();
        process(reply);
    }
}

void ServerConnection::process(const Reply& reply) {
    const std::string& name = reply.name();
    if (name == "logOK") return onLoginAccepted(reply);
    if (name == "logKO") return onLoginRefused(reply);
    if (name == "sADM") return AdminMessageHandler::ShowMessage(AdminMessage::from(reply));
    if (name == "nUL") return onSecondLogin();
    if (name == "rSD") return onShutdown();
    dispatch(EXTENSION_RESPONSE, reply);
}

void ServerConnection::onLoginAccepted(const Reply& reply) {
    // Ids, name and zone are stored before the callback, which starts the next login step at once.
    // `createRoomServerID` later sends the zone kept here.
    _client->setMyUserId(reply.integer(2));
    _client->setMyUserName(reply.text(3));
    _currentZone = reply.text(4);
    _onLoginOK();
}

void ServerConnection::onLoginRefused(const Reply& reply) {
    _client->setMyUserName(reply.text(3));
    // Field 4 is read only for a held-back login; any other refusal sets the value to 0, so an
    // earlier one does not linger. It is stored before the callback runs, so that the callback can
    // rely on it.
    SessionManager::Instance().setHeldBackFor(reply.text(2) == LoginNotices::HELD_BACK ? reply.number(4) : 0);
    _onLoginKO(reply.text(2));
}

void ServerConnection::onSecondLogin() {
    // The listener is removed first, so that the disconnection on the next line is not passed on
    // as `CONNECTION_LOST` and the player sees just the notice below.
    preventDisconnectPopup();
    disconnectUser();
    LoginNotices::showKicked(StringData::getString("KICKED_NEWUSERLOGIN_TITLE"),
                             StringData::getString("KICKED_NEWUSERLOGIN_MESSAGE"));
}

void ServerConnection::onShutdown() {
    // The same order as in `onSecondLogin`, here because the maintenance state tells the player
    // what happened.
    preventDisconnectPopup();
    disconnectUser();
    StateManager::Instance().switchState(make<State_Maintenance>());
}

void sendToZone(std::string_view command, const Json& params) {
    // The connection is looked up at each call, so callers need not keep a reference that the next
    // login would make stale.
    ServerConnection::Instance().sendExtMessage(ServerConnection::ZONE_EXT, command, params);
}

void sendToRoom(std::string_view command, const Json& params) {
    ServerConnection::Instance().sendExtMessage(ServerConnection::ROOM_EXT, command, params);
}

} // namespace fennimar
