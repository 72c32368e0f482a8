#pragma once

#include <array>
#include <variant>

#include "platform/display/Geometry.h"

namespace fennimar {

/// Recolours an object. Each row makes one of red, green, blue and alpha from all four, plus an offset from 0 to 1.
struct ColourMatrixFilter {
    std::array<std::array<double, 5>, 4> rows{{{1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 1, 0}}};

    /// From -1, black, to 1, white.
    static constexpr ColourMatrixFilter brightness(double amount) {
        return {{{{1, 0, 0, 0, amount}, {0, 1, 0, 0, amount}, {0, 0, 1, 0, amount}, {0, 0, 0, 1, 0}}}};
    }

    static constexpr ColourMatrixFilter grey() {
        constexpr std::array<double, 5> LUMINANCE{0.3086, 0.6094, 0.082, 0, 0};
        return {{{LUMINANCE, LUMINANCE, LUMINANCE, {0, 0, 0, 1, 0}}}};
    }

    bool operator==(const ColourMatrixFilter&) const = default;
};

/// Puts a blurred silhouette of an object behind it.
struct GlowFilter {
    Rgb colour = 0xFFFF00;
    /// Above 1 it makes the glow denser.
    double alpha = 1;
    /// How far the silhouette is spread, in stage units.
    double blur = 1;
    /// The glow's resolution as a share of the screen's.
    double quality = 0.5;

    bool operator==(const GlowFilter&) const = default;
};

/// `{}` is no filter.
using Filter = std::variant<std::monostate, ColourMatrixFilter, GlowFilter>;

} // namespace fennimar
