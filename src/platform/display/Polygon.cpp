/*
 * Finds a convex outline around the pixels of a picture that show something. outlineOf gathers
 * widened points from each row, convexHull wraps them, clippedTo cuts the hull back to the
 * picture, and withFewerSides then removes sides. The steps after the hull rely on a convex
 * polygon. Clipping comes before the removal of sides, since it can add corners of its own.
 */
#include "platform/display/Polygon.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <tuple>

namespace fennimar {

namespace {

// Twice the signed area of the triangle, and zero when the three points lie on one line. For (0,
// 0), (2, 0) and (2, 2) it is 4, and swapping the last two makes it -4.
double turn(Point o, Point a, Point b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

/// Where the lines through `a` and `b` and through `c` and `d` meet, if they are not parallel.
std::optional<Point> meeting(Point a, Point b, Point c, Point d) {
    const Point along = b - a;
    const Point other = d - c;
    const double across = along.x * other.y - along.y * other.x;
    if (std::abs(across) < 1e-12) return std::nullopt;
    // The share is 0 at `a`, 1 at `b`, and beyond that range where the lines meet outside the two
    // points.
    const double share = ((c.x - a.x) * other.y - (c.y - a.y) * other.x) / across;
    return a + along * share;
}

} // namespace

Polygon convexHull(std::vector<Point> points) {
    std::ranges::sort(points, [](Point a, Point b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (points.size() < 3) return points;
    Polygon hull(2 * points.size());
    std::size_t count = 0;
    // One chain from left to right. A point that makes the path bend the wrong way, go straight on
    // or stand still drops the one before it: with (0, 0), (1, 0), (1, 1), (2, 0), the last point
    // removes both middle ones.
    for (const Point point : points) {
        while (count >= 2 && turn(hull[count - 2], hull[count - 1], point) <= 0) --count;
        hull[count++] = point;
    }
    // The chain back over the same points. `lower` keeps it from removing the end of the first
    // chain, and the decrement in the test skips the last point, which is already there.
    for (std::size_t index = points.size() - 1, lower = count + 1; index-- > 0;) {
        while (count >= lower && turn(hull[count - 2], hull[count - 1], points[index]) <= 0) --count;
        hull[count++] = points[index];
    }
    // The way back ends on the first point again, so that repeat is cut off.
    hull.resize(count - 1);
    return hull;
}

double areaWithin(const Polygon& polygon) {
    double twice = 0;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Point a = polygon[index];
        const Point b = polygon[(index + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    // The sum is negative for corners that run the other way round, hence the absolute value.
    return std::abs(twice) / 2;
}

Polygon clippedTo(const Polygon& polygon, const Rect& rect) {
    Polygon clipped = polygon;
    // Against each edge of the rectangle in turn: a point is kept where `inside` is not negative.
    const auto clip = [&clipped](auto inside) {
        Polygon kept;
        for (std::size_t index = 0; index < clipped.size(); ++index) {
            const Point a = clipped[index];
            const Point b = clipped[(index + 1) % clipped.size()];
            const double from = inside(a);
            const double to = inside(b);
            if (from >= 0) kept.push_back(a);
            // The side crosses the edge here. With distances of 3 and -1, the crossing lies 3 / (3
            // + 1) = 0.75 of the way from `a` to `b`.
            if ((from < 0) != (to < 0)) kept.push_back(a + (b - a) * (from / (from - to)));
        }
        clipped = std::move(kept);
    };
    clip([&](Point p) { return p.x - rect.x; });
    clip([&](Point p) { return rect.right() - p.x; });
    clip([&](Point p) { return p.y - rect.y; });
    clip([&](Point p) { return rect.bottom() - p.y; });
    return clipped;
}

Polygon withFewerSides(Polygon polygon, std::size_t sides, const Rect& bounds) {
    constexpr double SLACK = 1e-9;
    // The slack lets a meeting point on the very edge of the bounds pass in spite of rounding.
    const Rect within = bounds.inset(-SLACK, -SLACK);
    while (polygon.size() > std::max<std::size_t>(sides, 3)) {
        const std::size_t count = polygon.size();
        std::optional<std::size_t> best;
        Point bestMeeting;
        double leastAdded = std::numeric_limits<double>::infinity();
        for (std::size_t side = 0; side < count; ++side) {
            const Point before = polygon[(side + count - 1) % count];
            const Point a = polygon[side];
            const Point b = polygon[(side + 1) % count];
            const Point after = polygon[(side + 2) % count];
            const auto met = meeting(before, a, b, after);
            // The neighbours must meet beyond the side, not behind the polygon.
            if (!met || turn(a, b, *met) * turn(a, b, before) > 0 || !within.contains(*met)) continue;
            // Removing the side adds just the triangle between it and the meeting point.
            const double added = std::abs(turn(a, b, *met)) / 2;
            if (added < leastAdded) std::tie(best, bestMeeting, leastAdded) = std::tuple(side, *met, added);
        }
        if (!best) break;
        // The meeting point takes the place of the side's first corner and the second one goes, so
        // each pass leaves one corner fewer. The remainder covers the side that closes the
        // polygon.
        polygon[*best] = bestMeeting;
        polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>((*best + 1) % count));
    }
    return polygon;
}

std::optional<Polygon> outlineOf(const Rect& picture, const std::function<bool(int x, int y)>& shows) {
    // Trimming a picture to its outline costs a few more triangles, which pays only where it leaves out much.
    constexpr double MOST_KEPT = 0.75;
    constexpr std::size_t MOST_SIDES = 6;
    const int left = static_cast<int>(picture.x);
    const int right = static_cast<int>(picture.right());
    std::vector<Point> reached;
    for (int y = static_cast<int>(picture.y); y < static_cast<int>(picture.bottom()); ++y) {
        int first = left;
        while (first < right && !shows(first, y)) ++first;
        if (first == right) continue;
        // The pixel at `first` shows, so the walk back stops there at the latest and needs no
        // bound.
        int last = right - 1;
        while (!shows(last, y)) --last;
        // Smoothing reaches from a pixel to the middle of the next; a whole pixel more is allowed for.
        for (const double x : {first - 1.0, last + 2.0}) {
            // With pixels 4 to 6 showing in row 2, the points have x at 3 and 8 and y at 1 and 4.
            // They may lie outside the picture until the hull is clipped.
            for (const double edge : {y - 1.0, y + 2.0}) reached.push_back({x, edge});
        }
    }
    Polygon outline = withFewerSides(clippedTo(convexHull(std::move(reached)), picture), MOST_SIDES, picture);
    // A picture that shows nothing gives no points and ends here too. In one of 100 by 100, an
    // outline of more than 7500 is refused.
    if (outline.size() < 3 || areaWithin(outline) > MOST_KEPT * picture.width * picture.height) return std::nullopt;
    return outline;
}

} // namespace fennimar
