/*
 * Checks how far the hand strength meter fills, and that its buttons fold it away and bring it
 * back.
 */
#include "table/bar/HandStrengthMeter.h"
#include "tests/support/ViewTest.h"

namespace fennimar {
namespace {

using HandStrengthMeterTest = ViewTest;

TEST_F(HandStrengthMeterTest, FillsFromTheBottomAndFoldsAway) {
    const auto meter = stage().addChild(make<HandStrengthMeter>());
    meter->setPosition(at(0.9, 0.9));
    meter->setHand("Flush");
    meter->setStrength(25);
    wait(0.5);
    const Rect gauge = boundsOf("Handstrength_Bg");
    // A strength of 25 fills the lowest quarter, so the fill begins 0.75 of the way down the
    // gauge.
    EXPECT_NEAR(boundsOf("Handstrength_Fill").y, gauge.at({0, 0.75}).y, 0.01);
    EXPECT_NEAR(boundsOf("Handstrength_Fill").bottom(), gauge.bottom(), 0.01);

    tap("Handstrength_Close");
    EXPECT_FALSE(sees("Flush"));
    tap("Handstrength_Arrow");
    EXPECT_TRUE(sees("Flush"));
}

} // namespace
} // namespace fennimar
