#include <gtest/gtest.h>

#include "platform/display/Polygon.h"
#include "tests/support/Polygons.h"

namespace fennimar {
namespace {

TEST(PolygonTest, AHullHoldsThePointsAndLeavesOutThoseWithin) {
    const Polygon hull = convexHull({{0, 0}, {4, 0}, {2, 1}, {4, 3}, {1, 2}, {0, 3}, {2, 3}});
    EXPECT_EQ(hull.size(), 4u);
    EXPECT_DOUBLE_EQ(areaWithin(hull), 12);
    for (const Point point : {Point{2, 1}, Point{1, 2}, Point{2, 3}}) EXPECT_TRUE(holds(hull, point));
}

TEST(PolygonTest, ClippingKeepsWhatLiesWithinTheRectangle) {
    const Polygon triangle{{0, 0}, {8, 0}, {0, 8}};
    EXPECT_DOUBLE_EQ(areaWithin(clippedTo(triangle, {2, 2, 4, 4})), 16 - 8);
    EXPECT_DOUBLE_EQ(areaWithin(clippedTo(triangle, {1, 1, 2, 2})), 4);
    EXPECT_TRUE(clippedTo(triangle, {10, 10, 2, 2}).empty());
}

// A round shape, such as the soft end of a beam of light, becomes a polygon of a few sides around it.
TEST(PolygonTest, FewerSidesStillHoldTheShapeWithinItsBounds) {
    Polygon round;
    for (int corner = 0; corner < 24; ++corner) {
        const double angle = corner * 2 * 3.141592653589793 / 24;
        round.push_back({10 + 8 * std::cos(angle), 10 + 8 * std::sin(angle)});
    }
    // Four sides would reach beyond the bounds: then the polygon keeps more, but still holds the shape within them.
    for (const auto& [sides, most] : {std::pair{8u, 8u}, std::pair{6u, 6u}, std::pair{4u, 24u}}) {
        const Rect bounds{1, 1, 18, 18};
        const Polygon fewer = withFewerSides(round, sides, bounds);
        EXPECT_LE(fewer.size(), most);
        for (const Point point : round) EXPECT_TRUE(holds(fewer, point)) << sides;
        for (const Point corner : fewer) EXPECT_TRUE(bounds.inset(-1e-6).contains(corner)) << sides;
        EXPECT_LT(areaWithin(fewer), 1.35 * areaWithin(round)) << sides;
    }
}

} // namespace
} // namespace fennimar
