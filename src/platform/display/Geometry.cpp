/*
 * Tests and combines rectangles and applies, inverts and chains transformations of the plane.
 * Every operation returns a new value and leaves its operands alone.
 */
#include "platform/display/Geometry.h"

#include <algorithm>

#include "platform/core/Numbers.h"

namespace fennimar {

bool Rect::contains(Point point) const {
    // The left and top edges belong to the rectangle, the right and bottom ones do not, so a point
    // on the border of two neighbours lies in just one.
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
}

bool Rect::contains(const Rect& other) const {
    return other.x >= x && other.right() <= right() && other.y >= y && other.bottom() <= bottom();
}

bool Rect::intersects(const Rect& other) const {
    return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
}

Rect Rect::intersection(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    const Rect shared{left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    // Rectangles that lie apart give a negative side here, which becomes a plain zero rectangle.
    return shared.isEmpty() ? Rect{} : shared;
}

Rect Rect::united(const Rect& other) const {
    // Empty rectangles count too; `mapCorners` relies on that when it unites single points.
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Rect::rounded() const {
    // Edges are rounded, not the size, so neighbours still meet. From 0.4 with width 1.2 the edges
    // become 0 and 2.
    const double left = roundHalfUp(x);
    const double top = roundHalfUp(y);
    return {left, top, roundHalfUp(right()) - left, roundHalfUp(bottom()) - top};
}

Rect Matrix::apply(const Rect& rect) const {
    if (b != 0 || c != 0) return mapCorners(rect, [this](Point corner) { return apply(corner); });
    // The size is scaled, not taken from two corners, so that moving an object never changes its last digits.
    const Point corner = apply(Point{a < 0 ? rect.right() : rect.x, d < 0 ? rect.bottom() : rect.y});
    // A mirrored rectangle keeps a positive size: with `a` at -2, x 10 and width 5 give x -30 and
    // width 10.
    return {corner.x, corner.y, rect.width * std::abs(a), rect.height * std::abs(d)};
}

Matrix Matrix::inverted() const {
    const double determinant = a * d - b * c;
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

Matrix Matrix::operator*(const Matrix& inner) const {
    const Point origin = apply(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

} // namespace fennimar
