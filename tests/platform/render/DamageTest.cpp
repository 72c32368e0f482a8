#include <algorithm>
#include <cmath>

#include <gmock/gmock.h>

#include "platform/render/Damage.h"

namespace fennimar {
namespace {

double areaOf(const std::vector<Rect>& rects) {
    double area = 0;
    for (const Rect& rect : rects) area += rect.width * rect.height;
    return area;
}

/// The bands of a turned beam of light across the middle of a target, on whole rows as a turned drawing's are, before
/// and after it turned a little, and a timer's strip in a corner.
std::vector<Rect> beamAndTimer(Size target) {
    const double unit = target.width / 100;
    const auto row = [unit](double units) { return std::round(unit * units); };
    std::vector<Rect> damage;
    for (int band = 0; band < 12; ++band) {
        const double top = row(10 + 2.5 * band);
        for (const double shift : {0.0, 0.5})
            damage.push_back({unit * (20 + 4 * band + shift), top, unit * 14, row(12.5 + 2.5 * band) - top});
    }
    damage.push_back({unit * 90, unit * 50, unit * 6, unit * 1});
    return damage;
}

// The layout is the same at every size, and so is what changes in it: so are the rectangles drawn.
TEST(DamageTest, WhatChangedIsHeldAsCloselyInASmallWindowAsOnALargeScreen) {
    std::vector<std::pair<std::size_t, double>> found;
    for (const Size target : {Size{1920, 1080}, Size{1366, 768}, Size{800, 450}}) {
        SCOPED_TRACE(target.width);
        const double unit = target.width / 100;
        const std::vector<Rect> damage = beamAndTimer(target);
        const std::vector<Rect> merged = Damage::merged(damage, target);
        for (const Rect& rect : damage) {
            const Rect pixels{std::floor(rect.x), std::floor(rect.y), std::ceil(rect.right()) - std::floor(rect.x),
                              std::ceil(rect.bottom()) - std::floor(rect.y)};
            EXPECT_TRUE(std::ranges::any_of(merged, [&](const Rect& kept) { return kept.contains(pixels); }));
        }
        for (std::size_t a = 0; a < merged.size(); ++a) {
            EXPECT_EQ(merged[a], merged[a].rounded());
            for (std::size_t b = a + 1; b < merged.size(); ++b) EXPECT_FALSE(merged[a].intersects(merged[b]));
        }
        found.emplace_back(merged.size(), areaOf(merged) / (unit * unit));
    }
    // The beam in a few steps rather than the box of 58.5 by 30 units around it, and the timer apart.
    for (const auto& [count, area] : found) {
        EXPECT_GE(count, 3u);
        EXPECT_LE(count, 8u);
        EXPECT_LT(area, 0.6 * 58.5 * 30);
        // Whole pixels move a merge's waste a little across its bar.
        EXPECT_NEAR(1.0 * count, 1.0 * found.front().first, 1);
        EXPECT_NEAR(area, found.front().second, 0.15 * area);
    }
}

} // namespace
} // namespace fennimar
