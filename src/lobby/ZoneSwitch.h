#pragma once

#include <string_view>

#include "platform/core/Callback.h"

namespace fennimar {

/// Takes the player to the lobby room of a zone. Either callback may run before this returns: `onArrival`, or else
/// `onRefusal`, when another switch is running or the server turns this one down.
void switchToLobbyOf(std::string_view zone, Callback<> onArrival, const Callback<>& onRefusal);

} // namespace fennimar
