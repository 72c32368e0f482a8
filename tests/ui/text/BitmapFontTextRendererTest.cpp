/*
 * Checks where the bitmap font renderer puts its glyphs, by exact coordinates. The fixture
 * registers a font with round metrics, so that each expected place can be added up by hand. The
 * tests set properties on a renderer and then call places() or drawn(), which validate it and read
 * the patches of the batch in its first child. Sizes that are read afterwards belong to that same
 * layout.
 */
#include "platform/display/BitmapFont.h"
#include "platform/display/GlyphBatch.h"
#include "tests/support/PlatformTest.h"
#include "ui/text/BitmapFontTextRenderer.h"
#include "ui/text/BitmapFontTextRendererUnderlined.h"

namespace fennimar {
namespace {

using testing::ElementsAre;

/// A font of lines 20 high. Letters are 8 by 15 and advance by 10; a space advances by 5, and a point, 2 wide, by 3.
class BitmapText : public PlatformTest {
protected:
    BitmapText() {
        // The font's own size is 10 and its baseline lies at 16, so a format of size 10 draws it
        // unscaled and one of size 5 halves it.
        const auto font = make<BitmapFont>("blocks", BitmapFont::Metrics{10, 20, 16, {}});
        const auto ink = Texture::fromBitmap(Bitmap(1, 1, false));
        for (const char32_t letter : std::u32string(U"abcdefAV")) font->addGlyph({letter, 8, 15, 0, 0, 10, ink, {}});
        // Without a texture a space yields no patch and shows in the expected places just as a
        // gap.
        font->addGlyph({' ', 0, 0, 0, 0, 5, nullptr, {}});
        font->addGlyph({'.', 2, 2, 0, 0, 3, ink, {}});
        font->addKerning('A', 'V', -3);
        BitmapFont::add(font);
    }

    static SharedTextFormat format(TextAlign align = TextAlign::LEFT, VerticalAlign vertical = VerticalAlign::TOP) {
        return std::make_shared<BitmapFontTextFormat>("blocks", 10, 0xFFFFFF, 0, align, vertical);
    }

    /// Everything that the renderer draws, in its own coordinates.
    static std::vector<Patch> drawn(BitmapFontTextRenderer& renderer) {
        renderer.validate();
        const auto* batch = as<GlyphBatch>(renderer.childAt(0));
        std::vector<Patch> patches = batch->patches();
        for (Patch& patch : patches) patch.area = patch.area.movedBy(batch->position());
        return patches;
    }

    /// The places of the glyphs, as "x,y x,y …".
    static std::string places(BitmapFontTextRenderer& renderer) {
        std::string text;
        for (const Patch& patch : drawn(renderer)) text += fmt::format(" {},{}", patch.area.x, patch.area.y);
        return text.empty() ? text : text.substr(1);
    }
};

// A line's width ends with its last letter's 8, not with the advance of 10, so "a b" fits in 23.
// In "a b  cd" the d would end at 48, past 40, so the whole word moves down and the spaces before
// it add nothing to the first line's 23. Aligned right, the second line of 18 starts at 23 - 18 =
// 5.
TEST_F(BitmapText, GlyphsArePlacedWrappedAlignedAndTruncated) {
    using enum TextAlign;
    struct Case {
        std::optional<std::string> text;
        TextAlign align;
        bool wordWrap;
        double maxWidth;
        const char* places;
        Size size;
    };
    // Truncation keeps as many letters as fit beside three points. In 28, "abcd" keeps two, as the
    // last point ends at 26 + 2; in 27.9 it keeps one, and in 9 the points stand alone. A text of
    // two lines is not truncated, but its width is capped at 9. The kerning of A and V holds
    // across a letter that the font lacks.
    const Case cases[]{
        {std::nullopt, LEFT, false, UNLIMITED, "", {0, 0}},
        {"", CENTER, false, UNLIMITED, "", {0, 20}},
        {"a\r\nb", LEFT, false, UNLIMITED, "0,0 0,40", {8, 60}},
        {"AéV", LEFT, false, UNLIMITED, "0,0 7,0", {15, 20}},
        {"ab\nc", RIGHT, false, UNLIMITED, "0,0 10,0 10,20", {18, 40}},
        {"a b  cd", LEFT, true, 40, "0,0 15,0 0,20 10,20", {23, 40}},
        {"a b  cd", RIGHT, true, 40, "0,0 15,0 5,20 15,20", {23, 40}},
        {"a b", LEFT, true, 23, "0,0 15,0", {23, 20}},
        {"abcde", LEFT, true, 20, "0,0 10,0 20,0 30,0 40,0", {8, 60}},
        {"abc", LEFT, false, 28, "0,0 10,0 20,0", {28, 20}},
        {"abcd", LEFT, false, 28, "0,0 10,0 20,0 23,0 26,0", {28, 20}},
        {"abcd", LEFT, false, 27.9, "0,0 10,0 13,0 16,0", {18, 20}},
        {"abcd", LEFT, false, 9, "0,0 3,0 6,0", {8, 20}},
        {"abc\nd", LEFT, false, 9, "0,0 10,0 20,0 0,20", {9, 40}},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(fmt::format("\"{}\" in {}", expected.text.value_or("none"), expected.maxWidth));
        const auto renderer = make<BitmapFontTextRenderer>(format(expected.align));
        renderer->setText(expected.text);
        renderer->setWordWrap(expected.wordWrap);
        renderer->setMaxWidth(expected.maxWidth);

        EXPECT_EQ(places(*renderer), expected.places);
        EXPECT_EQ(renderer->width(), expected.size.width);
        EXPECT_EQ(renderer->height(), expected.size.height);
    }
}

TEST_F(BitmapText, SizeLetterSpacingAndLeadingAddUp) {
    const auto renderer = make<BitmapFontTextRenderer>(
        std::make_shared<BitmapFontTextFormat>("blocks", 5, 0, 1, TextAlign::LEFT, VerticalAlign::TOP, 2));
    renderer->setText("AV\nb");

    // Half size halves the advance, the kerning and the line height, but not the letter spacing or
    // the leading: V stands at 5 + 1 - 1.5 = 4.5, and the second line at 10 + 2 = 12. No leading
    // follows the last line, hence the height of 22.
    EXPECT_EQ(places(*renderer), "0,0 4.5,0 0,12");
    EXPECT_EQ(renderer->size(), (Size{8.5, 22}));
    EXPECT_EQ(renderer->baseline(), 8);
}

TEST_F(BitmapText, ANegativeWidthCountsAsNone) {
    const auto renderer = make<BitmapFontTextRenderer>(format());
    renderer->setText("abc");
    renderer->setWordWrap(true);
    renderer->setWidth(-5);

    EXPECT_EQ(renderer->measureText().height, 40);
}

TEST_F(BitmapText, ATruncatedTextTakesRoomThatItGains) {
    const auto renderer = make<BitmapFontTextRenderer>(format());
    renderer->setText("abcd");
    renderer->setTruncationText("");
    renderer->setMaxWidth(25);
    EXPECT_EQ(places(*renderer), "0,0 10,0");

    // The fourth letter ends at 38 and fits again, but it comes back only if the layout starts
    // from the full text and not from what was left.
    renderer->setMaxWidth(50);
    EXPECT_EQ(places(*renderer), "0,0 10,0 20,0 30,0");
}

TEST_F(BitmapText, AShrunkTextKeepsEveryGlyphAndGrowsBackWithItsRoom) {
    const auto renderer = make<BitmapFontTextRenderer>(format());
    renderer->setText("abcd");
    renderer->setShrinkToFit(true);
    // Unshrunk, the letters end at 38, so 19 takes half the size and the line of 20 becomes 10
    // high.
    renderer->setMaxWidth(19);
    renderer->validate();
    EXPECT_NEAR(renderer->width(), 19, 0.5);
    EXPECT_NEAR(renderer->height(), 10, 0.5);

    renderer->setMaxWidth(50);
    EXPECT_EQ(places(*renderer), "0,0 10,0 20,0 30,0");
}

TEST_F(BitmapText, LinesAreCentredOnWholeUnitsAndThoseThatPassTheHeightAreCut) {
    const auto renderer = make<BitmapFontTextRenderer>(format(TextAlign::CENTER, VerticalAlign::CENTER));
    renderer->setWordWrap(true);
    renderer->setText("a\nb");
    renderer->setSize(13, 100);
    // Across, (13 - 8) / 2 = 2.5 becomes 3. Down, two lines of 20 leave 60 free, so the first
    // starts at 30.
    EXPECT_EQ(places(*renderer), "3,30 3,50");

    renderer->setHeight(50);
    renderer->setText("a\nb\nc");
    // The c would reach 40 + 15 = 55, past 50, so its line goes and the other two are centred with
    // 5 above them.
    EXPECT_EQ(places(*renderer), "3,5 3,25");

    renderer->setText("a\nb\n.");
    // A point ends at 40 + 2, so its line stays, although a full line would end at 60. The text is
    // now higher than its room and starts at 0, not at -5.
    EXPECT_EQ(places(*renderer), "3,0 3,20 6,40");
}

TEST_F(BitmapText, AStrokeSurroundsEachGlyphWithoutChangingTheSizeAndIsDrawnAsOnePicture) {
    const auto renderer = make<BitmapFontTextRenderer>(format());
    renderer->setText("a");
    renderer->validate();
    EXPECT_FALSE(renderer->childAt(0)->isDrawnOnce());

    renderer->setTextStroke(true, 0x102030, 10);

    // Eight copies in the stroke's colour come first, offset by the glyph's width of 8 and height
    // of 15. The glyph itself comes last, so that it lies on top.
    EXPECT_EQ(places(*renderer), "0,15 8,15 8,0 8,-15 0,-15 -8,-15 -8,0 -8,15 0,0");
    EXPECT_EQ(drawn(*renderer).front().tint, 0x102030u);
    EXPECT_EQ(drawn(*renderer).back().tint, 0xFFFFFFu);
    EXPECT_EQ(renderer->size(), (Size{8, 20}));
    EXPECT_TRUE(renderer->childAt(0)->isDrawnOnce());

    renderer->setTextStroke(false);
    EXPECT_FALSE(renderer->childAt(0)->isDrawnOnce());
}

TEST_F(BitmapText, TheFormatFollowsTheOwnersStateAndChangesMadeInPlace) {
    const auto coloured = [](Rgb colour) { return std::make_shared<BitmapFontTextFormat>("blocks", 10, colour); };
    const auto renderer = make<BitmapFontTextRenderer>();
    const auto colourWhen = [&](ControlState state) {
        renderer->setOwnerState(state);
        return drawn(*renderer).at(0).tint;
    };
    renderer->setText("A");
    EXPECT_EQ(colourWhen(ControlState::UP), 0x000000u);

    renderer->setTextFormat(coloured(1));
    renderer->setSelectedTextFormat(coloured(2));
    renderer->setDisabledTextFormat(coloured(3));
    renderer->setTextFormatForState(ControlState::SELECTED_DOWN, coloured(4));
    // A format for the exact state wins, then the disabled one, then the selected one; the general
    // format serves the rest.
    EXPECT_EQ(colourWhen(ControlState::SELECTED), 2u);
    EXPECT_EQ(colourWhen(ControlState::SELECTED_DISABLED), 3u);
    EXPECT_EQ(colourWhen(ControlState::SELECTED_DOWN), 4u);
    EXPECT_EQ(colourWhen(ControlState::DOWN), 1u);

    renderer->textFormat()->color = 5;
    // This is the same object as before, so the setter must not skip its work because the pointer
    // is equal.
    renderer->setTextFormat(renderer->textFormat());
    EXPECT_EQ(colourWhen(ControlState::DOWN), 5u);
}

TEST_F(BitmapText, AFormatKnowsWhatItsFontLacks) {
    EXPECT_TRUE(format()->hasGlyphs("a b\r\n"));
    EXPECT_FALSE(format()->hasGlyphs("a\tb"));
    EXPECT_THROW(BitmapFontTextFormat("unregistered"), std::invalid_argument);
}

TEST_F(BitmapText, UnderlinesEndAtEachLinesLastWordAndNothingIsCut) {
    const auto renderer = make<BitmapFontTextRendererUnderlined>(format(TextAlign::RIGHT));
    renderer->setText("a b  cd");
    renderer->setWordWrap(true);
    renderer->setSize(40, 20);

    std::vector<Rect> underlines;
    for (const Patch& patch : drawn(*renderer)) {
        if (!patch.page) underlines.push_back(patch.area);
    }
    // The lines end at 40, the width that was set, and the two spaces at the break get no
    // underline. The second line is kept although it lies below the height of 20.
    EXPECT_THAT(underlines, ElementsAre(Rect{17, 18, 23, 1}, Rect{22, 38, 18, 1}));
}

} // namespace
} // namespace fennimar
