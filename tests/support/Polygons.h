#pragma once

#include <cmath>

#include "platform/display/Polygon.h"

namespace fennimar {

/// Whether the point lies within the convex polygon, or on its edge.
inline bool holds(const Polygon& polygon, Point point) {
    double sign = 0;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Point a = polygon[index];
        const Point b = polygon[(index + 1) % polygon.size()];
        const double turn = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
        if (std::abs(turn) < 1e-9) continue;
        if (sign * turn < 0) return false;
        sign = turn;
    }
    return true;
}

} // namespace fennimar
