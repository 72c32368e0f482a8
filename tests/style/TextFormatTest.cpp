/*
 * Checks that text formats last for one run of the program and that a custom easing is found by
 * its name.
 */
#include "platform/display/AssetStore.h"
#include "platform/motion/Easing.h"
#include "style/CustomTransitions.h"
#include "style/TextFormat.h"
#include "tests/support/PlatformTest.h"

namespace fennimar {
namespace {

using Catalogues = PlatformTest;

TEST_F(Catalogues, AFormatIsOneObjectForTheRunAndNeedsItsFont) {
    const auto& entry = TextFormat::AMERICAN_TYPEWRITER_GOLD_SMALL;
    // The entry is built on first use, which fails until the fonts are loaded.
    EXPECT_THROW(entry->fontName(), std::invalid_argument);

    loadAssets();
    entry->letterSpacing = 1.75;
    EXPECT_EQ(entry->letterSpacing, 1.75);

    // A new run starts with fresh formats, so the spacing of 1.75 is gone.
    powerOn(DESKTOP);
    loadAssets();
    EXPECT_EQ(entry->letterSpacing, 0);
}

TEST_F(Catalogues, TheGlitchEasingPullsBackBeforeItArrives) {
    CustomTransitions::registerAll();
    const Easing glitch = easingNamed("glitchEaseInBack");

    EXPECT_NEAR(glitch(0.5), -0.4625, 1e-9);
    EXPECT_NEAR(glitch(1), 1, 1e-9);
}

} // namespace
} // namespace fennimar
