#pragma once

#include <optional>

#include "platform/kit/Alignment.h"

namespace fennimar {

/// How a list arranges its rows: in lines that follow each other in the direction of scrolling, each line as long as
/// the rows in it measure.
///
///     {.horizontalAlign = HorizontalAlign::JUSTIFY}       a column of rows as wide as the list
///     {.direction = Direction::HORIZONTAL, .gap = 8}      a strip
///     {.columns = 6, .gap = 8}                            tiles
struct ListLayout {
    static constexpr int AS_MANY_AS_FIT = 0;

    Direction direction = Direction::VERTICAL;
    /// The tiles in each line of a vertical list. They share its width equally.
    int columns = 1;
    double gap = 0;
    /// Between the lines, where that differs from the gap between the tiles of a line.
    std::optional<double> lineGap;
    /// Scrolls with the rows, unlike the list's own padding.
    Padding padding;
    /// For a vertical list. Tiles are centred in their cells unless they are justified, which stretches them both ways.
    HorizontalAlign horizontalAlign = HorizontalAlign::LEFT;
    /// For a horizontal list.
    VerticalAlign verticalAlign = VerticalAlign::TOP;
    /// The least room that an entry of a horizontal list is centred in.
    double typicalWidth = 0;
};

} // namespace fennimar
