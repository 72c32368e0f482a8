#pragma once

#include "platform/core/Event.h"

namespace fennimar {

/// Bubbles from any control by which the player asks to go back to the lobby.
inline constexpr Event<> GAME_ROOM_LEAVE{"GameRoomLeave"};

} // namespace fennimar
