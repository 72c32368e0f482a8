#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

/// Points, rectangles and transformations of the plane, with y growing downwards and angles clockwise in radians.
namespace fennimar {

/// 0xRRGGBB.
using Rgb = std::uint32_t;

constexpr double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

/// Whether two lengths are the same for all that can be seen.
inline bool isEquivalent(double a, double b) {
    return std::abs(a - b) < 0.0001;
}

struct Point {
    double x = 0;
    double y = 0;

    double length() const { return std::hypot(x, y); }

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    constexpr Size operator*(double factor) const { return {width * factor, height * factor}; }
    bool operator==(const Size&) const = default;
};

/// A place in any rectangle, in fractions of its width and height.
struct Anchor {
    double x = 0;
    double y = 0;

    static const Anchor TOP_LEFT, TOP, TOP_RIGHT, LEFT, CENTRE, RIGHT, BOTTOM_LEFT, BOTTOM, BOTTOM_RIGHT;
};

inline constexpr Anchor Anchor::TOP_LEFT{0, 0}, Anchor::TOP{0.5, 0}, Anchor::TOP_RIGHT{1, 0};
inline constexpr Anchor Anchor::LEFT{0, 0.5}, Anchor::CENTRE{0.5, 0.5}, Anchor::RIGHT{1, 0.5};
inline constexpr Anchor Anchor::BOTTOM_LEFT{0, 1}, Anchor::BOTTOM{0.5, 1}, Anchor::BOTTOM_RIGHT{1, 1};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static constexpr Rect ofSize(Size size) { return {0, 0, size.width, size.height}; }

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Size size() const { return {width, height}; }
    constexpr Point at(Anchor anchor) const { return {x + anchor.x * width, y + anchor.y * height}; }
    constexpr Point centre() const { return at(Anchor::CENTRE); }
    // Written so that a side that is not a number makes it empty.
    // NOLINTNEXTLINE(readability-simplify-boolean-expr)
    constexpr bool isEmpty() const { return !(width > 0 && height > 0); }

    /// Smaller by a margin on each side; a negative margin makes it larger.
    constexpr Rect inset(double horizontal, double vertical) const {
        return {x + horizontal, y + vertical, width - 2 * horizontal, height - 2 * vertical};
    }
    constexpr Rect inset(double margin) const { return inset(margin, margin); }
    constexpr Rect movedBy(Point offset) const { return {x + offset.x, y + offset.y, width, height}; }

    bool contains(Point point) const;
    bool contains(const Rect& other) const;
    bool intersects(const Rect& other) const;
    /// Empty when they do not meet.
    Rect intersection(const Rect& other) const;
    Rect united(const Rect& other) const;
    /// With each edge on the nearest whole number.
    Rect rounded() const;

    bool operator==(const Rect&) const = default;
};

/// The smallest rectangle that holds the four corners of `rect` once `map` has moved them.
template <class Map>
Rect mapCorners(const Rect& rect, Map map) {
    const auto corner = [&](Anchor anchor) {
        const Point point = map(rect.at(anchor));
        return Rect{point.x, point.y};
    };
    const Rect top = corner(Anchor::TOP_LEFT).united(corner(Anchor::TOP_RIGHT));
    return top.united(corner(Anchor::BOTTOM_LEFT)).united(corner(Anchor::BOTTOM_RIGHT));
}

/// Takes (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    Point apply(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    Rect apply(const Rect& rect) const;
    /// The inverse of one that flattens the plane gives points that lie in no rectangle.
    Matrix inverted() const;
    /// First `inner`, then this one.
    Matrix operator*(const Matrix& inner) const;
};

} // namespace fennimar
