#pragma once

#include "platform/display/Sprite.h"

namespace fennimar {

/// One row of the legend of chip units: a chip, the unit's name and short name, and what it is worth.
class ChipValueDefinition : public Sprite {
public:
    /// The columns, in fractions of the row's width.
    struct Column {
        double left;
        double width;

        Rect in(const Rect& row) const { return {row.x + left * row.width, row.y, width * row.width, row.height}; }
    };
    static constexpr Column ICON{0, 0.109};
    static constexpr Column NAME{0.109, 0.3499};
    static constexpr Column SHORT_NAME{0.4589, 0.1004};
    static constexpr Column VALUE{0.5593, 0.428};

    /// The number of units. They are those that the server had named when the legend was first shown.
    static int LENGTH();

    /// `rank` runs from 1, the lowest unit, to `LENGTH()`.
    ChipValueDefinition(int rank, const Rect& area);
};

} // namespace fennimar
