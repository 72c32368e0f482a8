#pragma once

#include <array>
#include <string_view>

#include "platform/display/Geometry.h"

/// The palette.
namespace fennimar::Colour {

inline constexpr Rgb FN_BLUE = 0x4F7FD5;
inline constexpr Rgb FN_DARK_BLUE = 0x0E2F5E;
inline constexpr Rgb FN_GOLD = 0xFFA904;
inline constexpr Rgb YOLT_GOLD = 0xEE9C03;
inline constexpr Rgb YOLT_SILVER = 0xBABABA;
inline constexpr Rgb YOLT_BRONZE = 0xFF4800;
inline constexpr Rgb YOLT_RED = 0xB30000;
inline constexpr Rgb YOLT_PINK = 0xED81E7;
inline constexpr Rgb YOLT_GREY = 0x535353;
inline constexpr Rgb PROGRESS_BAR_RED = 0xBE1414;
/// A dark blue, despite its name.
inline constexpr Rgb PROGRESS_BAR_GREEN = 0x042364;
inline constexpr Rgb BLACK = 0x000000;
inline constexpr Rgb WHITE = 0xFFFFFF;

/// The colour of a player's name in the table's chat, by seat, in the form that a font tag takes.
inline constexpr std::array<std::string_view, 9> SEAT_COLOURS{"#ff1919", "#ed55d9", "#ffe00c", "#20d702", "#1c8bff",
                                                              "#9600ff", "#00deff", "#ff8400", "#00ff8a"};

} // namespace fennimar::Colour
