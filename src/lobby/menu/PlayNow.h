#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"

namespace fennimar {

class Room;

/// The id of the room that "play now" leads to: the dearest that the player's level and chips allow, with company
/// where there is any. When none suits it is the first with a free seat, and nothing when every room is full.
std::optional<int> choosePlayNowRoom(const std::vector<Ref<Room>>& rooms, std::string_view zone, int level,
                                     double chips);

} // namespace fennimar
