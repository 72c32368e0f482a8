/*
 * Drives the pilot over a stage of labelled rectangles and checks what it reads there, where its
 * taps land and which script lines it refuses. A sign adds its text to a shared list when a touch
 * on it ends, so the list shows which signs were reached and in what order.
 */
#include "platform/core/Files.h"
#include "platform/display/AssetStore.h"
#include "platform/display/Image.h"
#include "platform/motion/Clock.h"
#include "tests/support/PlatformTest.h"
#include "tools/pilot/Commands.h"

namespace fennimar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Sign : public Quad {
public:
    Sign(std::string text, const Rect& area) : Quad(area), _text(std::move(text)) {}
    std::string shownText() const override { return _text; }

private:
    std::string _text;
};

class PilotTest : public PlatformTest {
protected:
    Ref<Sign> addSign(const std::string& text, const Rect& area) {
        auto sign = stage().addChild(make<Sign>(text, area));
        // The text is captured by value, because the handler runs after this call has returned.
        sign->listen(*sign, DisplayObject::TOUCH, [this, text](const Touch& touch) {
            if (touch.phase == TouchPhase::ENDED) tapped.push_back(text);
        });
        return sign;
    }

    std::vector<std::string> tapped;
};

TEST_F(PilotTest, SeesOnlyWhatAPlayerCanAndOnlyWholeWords) {
    addSign("You won\n$100", {0, 0, 50, 20});
    addSign("Hidden", {0, 0, 50, 20})->setVisible(false);
    addSign("Faded", {0, 0, 50, 20})->setAlpha(0);
    addSign("Outside", {-60, 0, 50, 20});
    // The mask lies wholly outside the sign's 50 by 20, so nothing of the sign is left to see.
    addSign("Clipped", {0, 0, 50, 20})->setMask(make<Quad>(Rect{100, 100, 5, 5}));

    EXPECT_THAT(screen().texts(), ElementsAre("You won $100"));
    EXPECT_TRUE(sees("won $100"));
    // A match must end where a word ends, and $10 is only the beginning of $100.
    EXPECT_FALSE(sees("$10"));
}

TEST_F(PilotTest, ATapPrefersTheExactTextAndLandsOnWhateverCoversIt) {
    addSign("Call", {0, 0, 50, 20});
    addSign("Call Any", {100, 0, 50, 20});
    obey(pilot, R"(tap "Call")");
    // The popup is added last and spans the stage, so it takes the second tap although that is
    // aimed at Call.
    addSign("Popup", stage().localBounds());
    tap("Call");
    EXPECT_THAT(tapped, ElementsAre("Call", "Popup"));
}

TEST_F(PilotTest, AScriptWaitsDragsAndTakesAPicture) {
    const auto assets = loadAssets();
    // The picture comes at 5, within the limit of 6 that the script's wait allows, and is found by
    // the last part of its name.
    clock().after(5, [&] { stage().addChild(make<Image>(assets->getTexture("main/common/Cross"))); });
    addSign("Slider", {300, 150, 100, 100});
    const auto file = home.path() / "shot.png";
    for (const char* line : {"# a comment", "", R"(wait "Cross" 6)", "drag 0.5 0.5 0.75 0.25"}) obey(pilot, line);
    obey(pilot, "shot " + file.string());

    // The drag ends away from the sign, yet the sign hears the end, as the touch began on it.
    EXPECT_THAT(tapped, ElementsAre("Slider"));
    EXPECT_EQ(stage().pointer().position(), at(0.75, 0.25));
    EXPECT_THAT(screen().tree(), HasSubstr("Sign \"Slider\" 300.0,150.0 100.0x100.0\n"));
    EXPECT_EQ(Bitmap::decode(readFile(file).value())->colourAt(700, 400), 0xFFFFFF);
}

TEST_F(PilotTest, ALineThatIsMalformedOrCannotBeDoneFails) {
    addSign("Call", {0, 0, 50, 20});
    // The failures are of several kinds: an unknown verb, missing quotes or arguments, a text that
    // is not on the stage, a wait that runs out and a file that cannot be written.
    for (const char* line : {"jump", "tap Call", "tap 0.5", R"(tap "Call)", R"(tap "Fold")", R"(wait "Fold" 1)",
                             "sleep 1 2", "key f13", R"(type "nobody listens")", "shot /proc/none/shot.png"}) {
        EXPECT_THROW(obey(pilot, line), std::runtime_error) << line;
    }
}

} // namespace
} // namespace fennimar
