#pragma once

#include <span>

#include "platform/display/DisplayObject.h"
#include "platform/kit/Alignment.h"

namespace fennimar {

/// Places a few objects in a row or a column.
struct Arrangement {
    Direction direction = Direction::HORIZONTAL;
    double gap = 0;
    HorizontalAlign horizontalAlign = HorizontalAlign::LEFT;
    VerticalAlign verticalAlign = VerticalAlign::TOP;
    /// The objects share the length of the row or column equally.
    bool distribute = false;

    Size measure(std::span<DisplayObject* const> objects) const;
    void place(std::span<DisplayObject* const> objects, const Rect& area) const;

    bool operator==(const Arrangement&) const = default;
};

} // namespace fennimar
