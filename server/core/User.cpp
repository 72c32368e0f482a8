/*
 * Tells the room about changes to one of its users and carries messages to that user's connection.
 * A reply becomes JSON, JSON becomes text, and sendText either sends the text or hands it to the
 * database until the open work is kept.
 */
#include "server/core/User.h"

#include "server/accounts/Database.h"
#include "server/core/Connection.h"
#include "server/core/Room.h"

namespace fennimar::server {

void User::setSpectator(bool spectator) {
    // The new value is stored even outside a room; only the message is skipped.
    if (std::exchange(_spectator, spectator) == spectator || !_room) return;
    _room->sendMessage(Json::object({{"op", "switched"}, {"user", _id}, {"spectator", spectator}}));
}

void User::setVariables(const VariableChanges& changes) {
    Json written = _variables.apply(changes);
    if (_room) _room->sendMessage(Json::object({{"op", "userVars"}, {"user", _id}, {"vars", std::move(written)}}));
}

void User::sendReply(const Reply& reply) const {
    sendMessage(replyMessage(reply));
}

void User::sendMessage(const Json& message) const {
    if (_connection) sendText(message.dump());
}

void User::sendText(const std::string& message) const {
    if (!_connection) return;
    if (_database.isInTransaction()) {
        // Captures the connection and a copy of the text, not the User, which may be logged out
        // before this runs.
        _database.whenKept([connection = _connection, message] { connection->send(message); });
    } else {
        _connection->send(message);
    }
}

Json User::toJson() const {
    return Json::object(
        {{"id", _id}, {"name", field(_account)}, {"spectator", _spectator}, {"vars", _variables.toJson()}});
}

Json replyMessage(const Reply& reply) {
    return Json::object({{"op", "reply"}, {"kind", "str"}, {"fields", Json::array({reply.begin(), reply.end()})}});
}

} // namespace fennimar::server
