/*
 * Checks, for a table of screens, the scale, the asset factor and the stage size that follow from
 * pixels and density.
 */
#include <gtest/gtest.h>

#include "shell/DisplayScale.h"

namespace fennimar {
namespace {

TEST(DisplayScale, FollowsTheKindOfDeviceAndItsShorterSide) {
    // The scale is the shorter side divided by a stage height of 320 or 384: 1080 / 320 = 3.375,
    // and 1920 / 3.375 rounds to a width of 569. A scale of 1.5 takes factor 2, while 1.4875 still
    // takes 1.
    const struct {
        double width, height, dotsPerInch;
        DisplayScale expected;
    } screens[] = {
        {1920, 1080, 440, {3.375, 2, 569, 320}}, {2048, 1536, 264, {4, 4, 512, 384}},
        {2200, 1152, 400, {3, 2, 733, 384}}, // Only the longer side reaches 5.5 inches.
        {800, 480, 240, {1.5, 2, 533, 320}},     {800, 476, 240, {1.4875, 1, 538, 320}},
        {1920, 1120, 440, {3.5, 4, 549, 320}},   {3840, 2304, 160, {6, 4, 640, 384}},
        {200, 128, 96, {0.4, 1, 500, 320}},
    };
    for (const auto& [width, height, dotsPerInch, expected] : screens) {
        // The height differs in every row, so it names the one that failed.
        SCOPED_TRACE(height);
        const DisplayScale scale = DisplayScale::forScreen(width, height, dotsPerInch);
        EXPECT_DOUBLE_EQ(scale.asf, expected.asf);
        EXPECT_EQ(scale.scaleFactor, expected.scaleFactor);
        EXPECT_EQ(scale.stageWidth, expected.stageWidth);
        EXPECT_EQ(scale.stageHeight, expected.stageHeight);
    }
}

} // namespace
} // namespace fennimar
