/*
 * Samples the colours of the text copies on the stage at chosen times to check how flashing labels
 * blink. A label always has a black copy, with a coloured one over it for half of each second, so
 * one colour in the result means a black phase.
 */
#include "platform/display/AssetStore.h"
#include "style/TextFormat.h"
#include "tests/support/PlatformTest.h"
#include "ui/controls/FlashingLabel.h"
#include "ui/text/BitmapFontTextRenderer.h"

namespace fennimar {
namespace {

using FlashingLabels = PlatformTest;
using testing::ElementsAre;

TEST_F(FlashingLabels, BlinkInStepBetweenTheirOwnColourAndBlack) {
    loadAssets();
    const auto add = [](Rgb colour) {
        const auto label = stage().addChild(make<FlashingLabel>("", "Best value"));
        label->setTextRendererFactory(
            [] { return make<BitmapFontTextRenderer>(TextFormat::DEFAULT_FONT_WHITE_MEDIUM); });
        label->setColour(colour);
        return label;
    };
    const auto coloursAfter = [this](double seconds) {
        wait(seconds);
        std::vector<Rgb> colours;
        for (const auto* copy : allShown<BitmapFontTextRenderer>()) colours.push_back(copy->currentTextFormat()->color);
        return colours;
    };

    const auto first = add(0xFF0000);
    EXPECT_THAT(coloursAfter(0.25), ElementsAre(0, 0xFF0000));
    EXPECT_THAT(coloursAfter(0.5), ElementsAre(0));

    add(0x00FF00);
    first->setColour(0x0000FF);
    // At 0.85 seconds in total the first label is in its black phase, while the new one still
    // shows green. By 1.25 seconds both are in step.
    EXPECT_THAT(coloursAfter(0.1), ElementsAre(0, 0, 0x00FF00));
    EXPECT_THAT(coloursAfter(0.4), ElementsAre(0, 0x0000FF, 0, 0x00FF00));
    EXPECT_THAT(coloursAfter(0.5), ElementsAre(0, 0));
    // The labels must colour a copy of the format, since other texts share this one.
    EXPECT_EQ(TextFormat::DEFAULT_FONT_WHITE_MEDIUM->color, 0xFFFFFFu);
}

} // namespace
} // namespace fennimar
