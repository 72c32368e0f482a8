/*
 * Requests buddy lists and stores each reply before announcing it with `DATA_REFRESH`.
 * Construction asks for the signed-in player's list at once, and each successful connection
 * listens and asks again.
 */
#include "social/buddies/FriendListStatus.h"

#include "session/ConnectHelper.h"
#include "session/ServerConnection.h"

namespace fennimar {

FriendListStatus::FriendListStatus() {
    listen(ConnectHelper::Instance(), ConnectHelper::CONNECTION_SUCCESS, &FriendListStatus::startOnConnection);
    startOnConnection();
}

void FriendListStatus::startOnConnection() {
    listen(ServerConnection::Instance(), ServerConnection::EXTENSION_RESPONSE, &FriendListStatus::onReply);
    refresh();
}

void FriendListStatus::refresh(const std::string& dbid) {
    Json params = Json::object();
    if (!dbid.empty()) params.set("dbid", dbid);
    params.set("startVal", 0);
    params.set("endVal", AMOUNT_PER_PAGE);
    sendToZone("gFSL", params);
}

void FriendListStatus::onReply(const Reply& reply) {
    if (reply.name() != "rFSLR") return;
    _ids = reply.list(2, '|').all();
    // With no ids the names field is not read, so both lists end up empty together.
    _names = (_ids.empty() ? Fields() : reply.list(3, '|')).all();
    dispatch(DATA_REFRESH);
}

} // namespace fennimar
