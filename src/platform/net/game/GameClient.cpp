/*
 * Keeps one connection to the game server and turns calls into JSON messages on it. A connection
 * attempt tries a socket first, and onClosed falls back to polling once before it reports failure.
 * Both kinds of link go through use, so the sending code need not know which one is open. Outgoing
 * operations funnel into send, while the lookups read the room map that the message handlers fill.
 */
#include "platform/net/game/GameClient.h"

#include "platform/core/Trace.h"
#include "platform/net/game/PollingLink.h"
#include "platform/runtime/DeliveryQueue.h"

namespace fennimar {

void GameClient::connect(std::string_view address, int port) {
    dropLink();
    _fallback = _tunnel.enabled ? std::optional(ServerAddress::parse(address, _tunnel.port)) : std::nullopt;
    if (GameTransport::instanceExists()) {
        use(GameTransport::Instance().open(ServerAddress::parse(address, port)));
    } else {
        // Without a socket transport the attempt counts as closed, which leads on to polling if
        // that is enabled; it is posted so that no event comes from inside connect.
        deliveries().post(guarded(&GameClient::onClosed));
    }
}

void GameClient::disconnect() {
    // The flag is read before dropLink clears it, so an attempt that has not opened ends without
    // this event.
    if (_connected) deliveries().post(guarded([this] { dispatch(CONNECTION_LOST); }));
    dropLink();
}

void GameClient::onDispose() {
    dropLink();
    Object::onDispose();
}

void GameClient::use(Ref<GameLink> link) {
    _link = std::move(link);
    listen(*_link, GameLink::OPENED, &GameClient::onOpened);
    listen(*_link, GameLink::MESSAGE, &GameClient::onMessage);
    listen(*_link, GameLink::CLOSED, &GameClient::onClosed);
}

void GameClient::dropLink() {
    _connected = false;
    if (const auto link = std::exchange(_link, nullptr)) link->dispose();
}

void GameClient::onOpened() {
    _connected = true;
    dispatch(CONNECTION, true);
}

void GameClient::onClosed() {
    // Read before dropLink resets it, since it decides between a lost connection and a failed
    // attempt.
    const bool wasConnected = _connected;
    dropLink();
    // Taking the fallback out limits polling to one try: the socket fails, polling starts, polling
    // fails, then CONNECTION carries false.
    if (wasConnected) {
        dispatch(CONNECTION_LOST);
    } else if (const auto fallback = std::exchange(_fallback, std::nullopt)) {
        use(make<PollingLink>(*fallback, _tunnel.pollInterval));
    } else {
        dispatch(CONNECTION, false);
    }
}

void GameClient::send(std::string_view operation, Json::Members members) {
    if (!_connected) return;
    members.emplace(members.begin(), "op", operation);
    std::string message = Json::object(std::move(members)).dump();
    // A message of exactly 1048576 bytes still goes out; one byte more and it is dropped, and the
    // trace names the operation but not its contents.
    if (message.size() > GameLink::MAX_MESSAGE_SIZE)
        return trace("GameClient: a \"{}\" is too long to send", operation);
    _link->send(std::move(message));
}

void GameClient::login(std::string_view zone, std::string_view user, std::string_view password) {
    send("login", {{"zone", zone}, {"user", user}, {"password", password}});
}

void GameClient::logout() {
    send("logout");
}

void GameClient::sendExtensionMessage(std::string_view extension, std::string_view command, const Json& params) {
    send("command",
         {{"extension", extension}, {"name", command}, {"params", params.isNull() ? Json::object() : params}});
}

void GameClient::sendPublicMessage(std::string_view text, int roomId) {
    send("say", {{"room", roomId == NO_ROOM ? getActiveRoomId() : roomId}, {"text", text}});
}

void GameClient::sendPrivateMessage(std::string_view text, int recipientId, int roomId) {
    send("tell", {{"room", roomId == NO_ROOM ? getActiveRoomId() : roomId}, {"user", recipientId}, {"text", text}});
}

void GameClient::setUserVariables(const Json& variables) {
    send("setVars", {{"vars", variables}});
}

void GameClient::requestRoomList() {
    send("rooms");
}

void GameClient::autoJoin() {
    send("join");
}

void GameClient::joinRoom(int roomId, bool asSpectator) {
    send("join", {{"room", roomId}, {"spectator", asSpectator}});
}

std::vector<Ref<Room>> GameClient::getRoomList() const {
    std::vector<Ref<Room>> rooms;
    rooms.reserve(_rooms.size());
    for (const auto& [id, room] : _rooms) rooms.push_back(room);
    return rooms;
}

Room* GameClient::getRoom(int id) const {
    const auto found = _rooms.find(id);
    return found == _rooms.end() ? nullptr : found->second.get();
}

Room* GameClient::getRoomByName(std::string_view name) const {
    // Rooms are walked by ascending id, so the lowest id wins when names repeat.
    for (const auto& [id, room] : _rooms) {
        if (room->getName() == name) return room;
    }
    return nullptr;
}

} // namespace fennimar
