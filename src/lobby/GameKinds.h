#pragma once

#include <array>
#include <string_view>

namespace fennimar {

/// A kind of game that the lobby offers.
struct GameKind {
    std::string_view id;
    /// The server's name of the zone in which it is played.
    std::string_view zone;
};

inline constexpr GameKind TOURNAMENT_KIND{"TOURNAMENT", "SitNGo"};

/// In the order in which the carousel and the zone navigator go round them.
inline constexpr std::array GAME_KINDS{
    GameKind{"HOLD_EM", "London"},
    GameKind{"HEADS_UP", "Hong Kong"},
    TOURNAMENT_KIND,
    GameKind{"ELITE", "Las Vegas"},
};

} // namespace fennimar
