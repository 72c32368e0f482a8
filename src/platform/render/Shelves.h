#pragma once

#include <optional>
#include <vector>

#include "platform/display/Geometry.h"

namespace fennimar {

/// Gives out places on a square page that many small pictures share: along rows, one under the other, and again those
/// that were given back.
class Shelves {
public:
    explicit Shelves(double side) : _side(side) {}

    /// A place of at least that size, or none where it does not fit.
    std::optional<Rect> take(Size wanted);
    void give(const Rect& place);
    /// Whether none of its places is taken.
    bool isEmpty() const { return _taken == 0; }

private:
    double _side;
    /// The places given back, and how far rows of places have been given out: the rows above the current one, its
    /// height, and how much of its width.
    std::vector<Rect> _free;
    double _filled = 0;
    double _rowHeight = 0;
    double _rowFilled = 0;
    int _taken = 0;
};

} // namespace fennimar
