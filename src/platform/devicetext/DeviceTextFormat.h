#pragma once

#include <string_view>

#include "platform/display/Geometry.h"

namespace fennimar {

enum class TextAlign { LEFT, CENTER, RIGHT };

/// How a text looks in one of the device's own fonts.
struct DeviceTextFormat {
    /// Not owned: font names are constants of the program.
    std::string_view font = "Verdana";
    double size = 12;
    Rgb color = 0x000000;
    bool bold = false;
    TextAlign align = TextAlign::LEFT;

    bool operator==(const DeviceTextFormat&) const = default;
};

} // namespace fennimar
