/*
 * Builds a user from the server's JSON, with `vars` as its first variables.
 */
#include "platform/net/game/User.h"

#include "platform/core/Json.h"

namespace fennimar {

User::User(const Json& description)
    : _id(description["id"].integer()), _name(description["name"].text()), _spectator(description["spectator"].flag()) {
    replaceVariables(description["vars"]);
}

} // namespace fennimar
