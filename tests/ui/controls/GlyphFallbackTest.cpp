/*
 * Checks when texts switch from a bitmap font to a device font for characters the bitmap font
 * lacks, and where the replacement is placed. Four kinds of text get the same names in turn, and
 * the test lists those drawn by the device renderer. The order of names matters, because a button
 * or accessory that has once switched stays switched.
 */
#include "platform/display/AssetStore.h"
#include "style/TextFormat.h"
#include "tests/support/PlatformTest.h"
#include "ui/controls/FallbackButton.h"
#include "ui/controls/FallbackDefaultListItemRenderer.h"
#include "ui/controls/FallbackLabel.h"
#include "ui/text/BitmapFontTextRenderer.h"
#include "ui/text/TextFieldTextRenderer.h"

namespace fennimar {
namespace {

class GlyphFallback : public PlatformTest {
protected:
    GlyphFallback() { loadAssets(); }

    // The factory holds the format itself, so it can outlive this call and make a new renderer
    // each time.
    static TextRendererFactory bitmap(SharedTextFormat format = TextFormat::DEFAULT_FONT_WHITE_MEDIUM) {
        return [format] { return make<BitmapFontTextRenderer>(format); };
    }

    /// The texts that show in a device font.
    std::vector<std::string> inDeviceFont() {
        // Changes to a text take effect with the next frame, so looking at once would show the old
        // renderers.
        nextFrame();
        std::vector<std::string> texts;
        for (const auto* renderer : allShown<TextFieldTextRenderer>()) texts.push_back(renderer->shownText());
        return texts;
    }
};

using testing::IsEmpty;
using testing::UnorderedElementsAre;

TEST_F(GlyphFallback, LabelsReturnToTheBitmapFontButButtonsAndAccessoriesDoNot) {
    const auto label = stage().addChild(make<FallbackLabel>());
    const auto button = stage().addChild(make<FallbackButton>());
    const auto row = stage().addChild(make<FallbackDefaultListItemRenderer>());
    label->setTextRendererFactory(bitmap());
    button->setLabelFactory(bitmap());
    row->setLabelFactory(bitmap());
    row->setAccessoryLabelFactory(bitmap());
    const auto show = [&](const std::string& name) {
        label->setText("label " + name);
        button->setLabel("button " + name);
        row->setLabelFunction([name](ListItem&) { return "row " + name; });
        row->setAccessoryLabelFunction([name](ListItem&) { return "accessory " + name; });
        // A fresh item makes the row ask its label functions again.
        row->setItem(make<ListItem>(), 0);
    };

    // Neither the accented letter nor the line break may count as a missing character.
    show("Zoë\n");
    EXPECT_THAT(inDeviceFont(), IsEmpty());
    show("李");
    EXPECT_THAT(inDeviceFont(), UnorderedElementsAre("label 李", "button 李", "row 李", "accessory 李"));
    show("Ann");
    EXPECT_THAT(inDeviceFont(), UnorderedElementsAre("button Ann", "accessory Ann"));
    EXPECT_TRUE(sees("label Ann"));
    EXPECT_TRUE(sees("row Ann"));

    // Setting the factory anew is what brings a button back to the bitmap font.
    button->setLabelFactory(bitmap());
    EXPECT_THAT(inDeviceFont(), UnorderedElementsAre("accessory Ann"));
}

TEST_F(GlyphFallback, TheDeviceTextStandsWhereTheBitmapFormatSays) {
    const auto label = make<FallbackLabel>("", "李");
    label->setSize(100, 60);
    label->setPaddingBottom(10);
    const auto spaceBelow = [&](const SharedTextFormat& format) {
        label->setTextRendererFactory(bitmap(format));
        // The label is not on the stage, so no frame would lay it out.
        label->validate();
        const auto* device = as<TextFieldTextRenderer>(label->textRenderer());
        // Gives the share of the free height that lies below the text. A text 20 high at y 20
        // leaves 20 of 40, or 0.5. The padding of 10 must not count, or the bottom format would
        // give 0.25 instead of 0.
        return (60 - device->y() - device->textHeight()) / (60 - device->textHeight());
    };

    EXPECT_NEAR(spaceBelow(TextFormat::DEFAULT_FONT_WHITE_SMALL_BOLD_TOP), 1, 1e-9);
    EXPECT_NEAR(spaceBelow(TextFormat::DEFAULT_FONT_WHITE_MEDIUM), 0.5, 1e-9);
    EXPECT_NEAR(spaceBelow(TextFormat::DEFAULT_FONT_WHITE_TINY_TIGHT_BOTTOM_RIGHT), 0, 1e-9);
}

} // namespace
} // namespace fennimar
