#include <gtest/gtest.h>

#include "platform/display/TexturePage.h"
#include "tests/support/Polygons.h"

namespace fennimar {
namespace {

/// A wedge that narrows from the left edge to a point at the right, as the table's beam of light does, with a soft
/// rim; the rest is clear. It lies at (8, 8) on a page that also holds a block of red beside it.
Bitmap pageWithAWedge() {
    Bitmap pixels(96, 64);
    for (int y = 0; y < 48; ++y) {
        const double reach = 64 - 64 * std::abs(y - 23.5) / 24;
        pixels.fill({8, 8.0 + y, reach, 1}, 0xFFFFFF, 0.8);
        pixels.fill({8 + reach, 8.0 + y, 1, 1}, 0xFFFFFF, 0.1);
    }
    pixels.fill({80, 0, 16, 64}, 0xFF0000);
    return pixels;
}

TEST(TexturePageTest, APictureMostlyClearHasAFewSidedOutlineBeyondWhichNothingShows) {
    const Bitmap pixels = pageWithAWedge();
    const auto shows = [&pixels](int x, int y) { return pixels.pixel(x, y).alpha != 0; };
    const Rect picture{8, 8, 66, 48};
    const auto found = outlineOf(picture, shows);
    ASSERT_TRUE(found);
    TexturePage page(pixels);
    page.addOutline(picture, *found);
    const Rect part{8 / 96.0, 8 / 64.0, 66 / 96.0, 48 / 64.0};
    const Polygon* outline = page.outlineOf(part);
    ASSERT_NE(outline, nullptr);
    EXPECT_LE(outline->size(), 6u);
    Polygon inPixels;
    for (const Point corner : *outline) inPixels.push_back({corner.x * 96, corner.y * 64});
    EXPECT_LT(areaWithin(inPixels), 0.75 * picture.width * picture.height);
    // Smoothing carries a pixel halfway to the middle of the next, as far as the picture goes.
    for (int y = 8; y < 56; ++y) {
        for (int x = 8; x < 74; ++x) {
            if (pixels.pixel(x, y).alpha == 0) continue;
            for (const Point reach :
                 {Point{x - 0.5, y - 0.5}, Point{x + 1.5, y - 0.5}, Point{x - 0.5, y + 1.5}, Point{x + 1.5, y + 1.5}}) {
                const Point within{std::clamp(reach.x, picture.x, picture.right()),
                                   std::clamp(reach.y, picture.y, picture.bottom())};
                EXPECT_TRUE(holds(inPixels, within)) << x << ", " << y;
            }
        }
    }
    // A part of the page that is not that picture's has none, and neither has a picture that is mostly shown, nor one
    // read through mipmaps, which reaches further.
    EXPECT_EQ(page.outlineOf({8 / 96.0, 8 / 64.0, 32 / 96.0, 48 / 64.0}), nullptr);
    EXPECT_FALSE(outlineOf({8, 8, 40, 48}, shows));
    TexturePage mipMapped(pixels, MipMaps::ON);
    mipMapped.addOutline(picture, *found);
    EXPECT_EQ(mipMapped.outlineOf(part), nullptr);
}

} // namespace
} // namespace fennimar
