#pragma once

#include <string_view>

#include "platform/core/Instances.h"
#include "platform/core/Json.h"

namespace fennimar {

// TODO: the game-server connection.
class ServerConnection : public Single<ServerConnection> {
public:
    void sendExtMessage(std::string_view /*extension*/, std::string_view /*command*/, const Json& /*params*/ = {}) {}
};

} // namespace fennimar
