/*
 * Sends one request about a private room and turns the answer into a single yes or no. An answer
 * with a server room id is checked further only while the player is in the private zone, where the
 * room list can confirm it. Every path ends in finish(), some of them by way of refuse(), which
 * shows a message first.
 */
#include "game/zones/PrivateRoomJoinCheck.h"

#include <algorithm>

#include "game/zones/ZoneDisplayNames.h"
#include "session/ServerConnection.h"
#include "shell/popups/PopupManager.h"
#include "shell/popups/standard/Popup_BasicError.h"
#include "shell/text/StringData.h"

namespace fennimar {

namespace {

// Compares game-server room ids, not the private room's own number that the constructor takes.
bool isListed(int serverRoomId) {
    return std::ranges::any_of(ServerConnection::Instance().getRoomList(),
                               [serverRoomId](const Room* room) { return room->getId() == serverRoomId; });
}

} // namespace

PrivateRoomJoinCheck::PrivateRoomJoinCheck(int roomId, Callback<> onSuccess, Callback<> onFail)
    : _onSuccess(*this, std::move(onSuccess)), _onFail(*this, std::move(onFail)) {
    listen(ServerConnection::Instance(), ServerConnection::EXTENSION_RESPONSE, &PrivateRoomJoinCheck::onReply);
    sendToZone("rPRCJR", Json::object({{"roomId", roomId}}));
}

void PrivateRoomJoinCheck::onReply(const Reply& reply) {
    if (reply.name() == "rPRCJRE") return refuse("JOIN_PRIVATE_ROOM_CHECK_FAIL_ERROR_MESSAGE");
    // The event brings every extension reply, including those meant for other listeners, so other
    // names are passed over.
    if (reply.name() != "rPRCJR") return;

    const Json answer = Json::read(reply.text(2));
    // An unreadable answer counts as a no, without a message from here.
    if (!answer.isObject()) return finish(false);
    checkServerRoom(answer["serverRoomId"].integer());
}

void PrivateRoomJoinCheck::checkServerRoom(int serverRoomId) {
    if (serverRoomId <= 0) return refuse("JOIN_PRIVATE_ROOM_CHECK_FAIL_ERROR_MESSAGE");

    // From any other zone, the known rooms are that zone's and say nothing.
    ServerConnection& connection = ServerConnection::Instance();
    // The answer is yes on the server's word alone, without consulting the list.
    if (connection.currentZone() != ZoneDisplayNames::PRIVATE_ROOMS) return finish(true);
    if (serverRoomId == connection.getActiveRoomId()) return refuse("JOIN_PRIVATE_ROOM_ALREADY_IN_ROOM");
    if (isListed(serverRoomId)) return finish(true);

    // The room may be newer than the local list, so a fresh list is requested and the first update
    // decides. Listening comes before the request so that the update is not missed.
    listen(connection, ServerConnection::ROOM_LIST_UPDATE, [this, serverRoomId] { finish(isListed(serverRoomId)); });
    connection.requestRoomList();
}

void PrivateRoomJoinCheck::refuse(std::string_view messageId) {
    PopupManager::Instance().push(make<Popup_BasicError>(StringData::getString("JOIN_PRIVATE_ROOM_ERROR_TITLE"),
                                                         StringData::getString(messageId)));
    finish(false);
}

void PrivateRoomJoinCheck::finish(bool canJoin) {
    // Copied out before dispose(), because the call comes after it and must not depend on the
    // members.
    const Callback<> outcome = canJoin ? _onSuccess : _onFail;
    dispose();
    outcome();
}

} // namespace fennimar
