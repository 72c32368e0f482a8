/*
 * Checks that bitmaps keep their pixels through encoding and shrinking, and that decoding refuses
 * unfit data. The samples are red on the left and blue on the right.
 */
#include <gtest/gtest.h>

#include "platform/display/Bitmap.h"

namespace fennimar {
namespace {

Bitmap redAndBlue(int width, int height, double blueAlpha = 1) {
    Bitmap bitmap(width, height);
    // Blue covers everything first and opaque red then hides its left half, so blueAlpha shows
    // only on the right.
    bitmap.fill(Rect::ofSize(bitmap.size()), 0x0000FF, blueAlpha);
    bitmap.fill({0, 0, width / 2.0, 1.0 * height}, 0xFF0000);
    return bitmap;
}

TEST(BitmapTest, SurvivesEncoding) {
    const auto png = Bitmap::decode(redAndBlue(32, 16, 0.5).encodePng());
    ASSERT_TRUE(png);
    EXPECT_EQ(png->size(), (Size{32, 16}));
    EXPECT_EQ(png->colourAt(0, 0), 0xFF0000);
    // The colour comes with the alpha multiplied in: half of 255 is 0x80.
    EXPECT_EQ(png->colourAt(31, 15), 0x000080);
    EXPECT_TRUE(png->isTransparent());

    const auto jpeg = Bitmap::decode(redAndBlue(32, 16).encodeJpeg());
    ASSERT_TRUE(jpeg);
    // JPEG loses detail, so the colours may be off by up to 8.
    EXPECT_NEAR(jpeg->pixel(2, 2).red, 255, 8);
    EXPECT_NEAR(jpeg->pixel(30, 2).blue, 255, 8);
    EXPECT_FALSE(jpeg->isTransparent());
}

TEST(BitmapTest, RefusesWhatIsDamagedTooLargeOrOfAnotherKind) {
    const std::string png = redAndBlue(8, 40).encodePng();
    const std::string jpeg = redAndBlue(40, 8).encodeJpeg();
    // The limit holds for either side, and a side equal to it passes.
    EXPECT_FALSE(Bitmap::decode(png, 39));
    EXPECT_FALSE(Bitmap::decode(jpeg, 39));
    EXPECT_TRUE(Bitmap::decode(jpeg, 40));
    for (const std::string& bytes : {std::string(), png.substr(0, 20), png.substr(0, 50), jpeg.substr(0, 30),
                                     std::string("P1 1 1 0"), std::string(R"(<svg width="1" height="1"/>)")}) {
        EXPECT_FALSE(Bitmap::decode(bytes)) << bytes.size();
    }
}

TEST(BitmapTest, ShrinkingAveragesThePixels) {
    // Each new column covers 2⅔ old ones. The middle one spans 2⅔ to 5⅓, half red and half blue.
    const Bitmap small = redAndBlue(8, 8).resized(3, 1);
    EXPECT_EQ(small.colourAt(0, 0), 0xFF0000);
    EXPECT_NEAR(small.pixel(1, 0).red, 128, 1);
    EXPECT_EQ(small.colourAt(2, 0), 0x0000FF);
}

} // namespace
} // namespace fennimar
