/*
 * Checks text in device fonts by what reaches the pixels and by what the layout measures. Glyph
 * shapes are not fixed here, so expectations are tolerances, multiples of a measured line or
 * comparisons with a second layout. Where pixels are checked, text is drawn in a pure colour and
 * extentOf() finds its extent in the captured picture.
 */
#include "tests/support/PlatformTest.h"
#include "ui/text/ForeignFonts.h"
#include "ui/text/HyperlinkTextFieldTextRenderer.h"
#include "ui/text/TextFieldTextRenderer.h"

namespace fennimar {
namespace {

using DeviceText = PlatformTest;

constexpr DeviceTextFormat WHITE{.size = 20, .color = 0xFFFFFF};

/// The smallest rectangle around the pixels of exactly that colour.
Rect extentOf(Rgb colour, const Bitmap& bitmap) {
    std::optional<Rect> extent;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            const Rect pixel{double(x), double(y), 1, 1};
            // Smoothed edge pixels have a mixed colour and do not count, so the extent can be
            // slightly smaller than the ink. The first match starts the rectangle; without a match
            // it stays empty.
            if (bitmap.colourAt(x, y) == colour) extent = extent.value_or(pixel).united(pixel);
        }
    }
    return extent.value_or(Rect{});
}

TEST_F(DeviceText, EveryScriptKeepsToItsSideAndInsideTheRenderer) {
    const auto renderer = stage().addChild(make<TextFieldTextRenderer>());
    renderer->setPosition(50, 50);
    renderer->setWidth(200);

    for (const char* text : {"Zoë", "مرحبا", "សួស្តី", "你好", "broken \xFF"}) {
        for (const bool wraps : {false, true}) {
            SCOPED_TRACE(text);
            const auto inkWhen = [&](TextAlign align) {
                renderer->setTextFormat({.size = 20, .color = 0xFFFFFF, .align = align});
                return stage().toScreen().inverted().apply(extentOf(0xFFFFFF, capture()));
            };
            renderer->setText(text);
            renderer->setWordWrap(wraps);
            // The renderer spans 50 to 250, so its centre is at 150. LEFT means the left side for
            // Arabic as well, and invalid UTF-8 must still be drawn.
            EXPECT_NEAR(inkWhen(TextAlign::LEFT).x, 50, 4);
            EXPECT_NEAR(inkWhen(TextAlign::CENTER).centre().x, 150, 4);
            EXPECT_NEAR(inkWhen(TextAlign::RIGHT).right(), 250, 4);
        }
    }
}

TEST_F(DeviceText, ItMeasuresItsLinesAndLeavesOutThoseWithoutRoom) {
    const auto renderer = make<TextFieldTextRenderer>(WHITE);
    const auto measured = [&](const std::optional<std::string>& text) {
        renderer->setText(text);
        renderer->validate();
        return renderer->size();
    };
    renderer->setWordWrap(true);
    EXPECT_EQ(measured(std::nullopt), Size{});
    const double line = measured("").height;
    EXPECT_NEAR(line, 24, 2);

    // The argument is measured before the width is set, so it is the natural width of "one two".
    // The same text must then still fit on one line, while the longer one breaks into "one two",
    // "one two" and "one".
    renderer->setWidth(measured("one two").width);
    EXPECT_DOUBLE_EQ(measured("one two").height, line);
    EXPECT_DOUBLE_EQ(measured("one two one two one").height, 3 * line);

    renderer->setHeight(2.5 * line);
    renderer->validate();
    // A height of 2.5 lines has room for two whole ones, and the third is left out.
    EXPECT_DOUBLE_EQ(renderer->textHeight(), 2 * line);
}

TEST_F(DeviceText, ForeignRunsKeepTheirColourAndTheLineItsHeight) {
    const std::array khmer{DeviceFont{"Noto Serif Khmer", 0x1780, 0x17FF}};
    const StyledText text{"កខ គ", {{0, 3, {.color = 0xFF0000}}}};
    const DeviceTextLayout plain({"A"}, WHITE, 2);

    const DeviceTextLayout layout = layOutWithForeignFonts(text, khmer, WHITE, 2, {});

    // Without the foreign font the line must really be higher than a plain one, or the comparisons
    // below would prove nothing.
    ASSERT_GT(layOutWithForeignFonts(text, {}, WHITE, 2, {}).firstLineHeight(), plain.firstLineHeight() + 1);
    EXPECT_NEAR(layout.firstLineHeight(), plain.firstLineHeight(), 0.01);
    EXPECT_NEAR(layout.baseline(), plain.baseline(), 0.01);
    const Bitmap picture = layout.rasterise(layout.inkBounds());
    // A missing colour gives an empty rectangle whose right edge is 0, which would pass the next
    // check by itself.
    EXPECT_GT(extentOf(0xFF0000, picture).width, 0);
    EXPECT_LT(extentOf(0xFF0000, picture).right(), extentOf(0xFFFFFF, picture).x);
}

TEST_F(DeviceText, ATouchGivesTheLinkThatIsUnderIt) {
    const auto renderer = stage().addChild(make<HyperlinkTextFieldTextRenderer>(WHITE));
    renderer->setText(
        "&lt;&amp; <u><a href='https://a.example'>first</a></u> or <a href=\"https://b.example/it's\">next</a>");
    renderer->setWidth(400);
    std::string touched;
    stage().listen(stage(), HyperlinkTextFieldTextRenderer::URL_TOUCH, [&](const std::string& url) { touched = url; });
    const auto touchJustAfter = [&](const std::string& beginning) {
        touched.clear();
        // The beginning is laid out with the renderer's own format and the stage's scale, so its
        // width tells where the next character starts; 2 more lands inside that character. After
        // "<& first or nex" that is the last letter of the second link, and after the whole text
        // it is past the end.
        tap(Point{DeviceTextLayout({beginning}, WHITE, stage().contentScale()).bounds().width + 2, 10});
        return touched;
    };
    nextFrame();

    EXPECT_EQ(touchJustAfter("<"), "");
    EXPECT_EQ(touchJustAfter("<& "), "https://a.example");
    EXPECT_EQ(touchJustAfter("<& first "), "");
    EXPECT_EQ(touchJustAfter("<& first or nex"), "https://b.example/it's");
    EXPECT_EQ(touchJustAfter("<& first or next"), "");
}

} // namespace
} // namespace fennimar
