/*
 * Tests a scroll bar by itself, with set values and simulated touches, and finally attached to a
 * list. The numbers are chosen so that a value of 1 moves the thumb by 1, which lets positions be
 * worked out by adding the 10 of the first step button. Event counters made with the fixture show
 * not only that something changed but how often it was announced.
 */
#include "tests/platform/kit/lists/ListFixture.h"
#include "ui/lists/ScrollBar.h"

namespace fennimar {
namespace {

using enum ScrollBar::Part;

/// A bar 10 by 130: step buttons of 10 and 20 leave a lane of 100, in which a thumb of 20 travels 80.
class ScrollBarTest : public ListFixture {
protected:
    ScrollBarTest() {
        for (const auto& [part, length] : {std::pair{DECREMENT_BUTTON, 10}, {INCREMENT_BUTTON, 20}, {THUMB, 20}}) {
            // Reads the direction when the part is made, so parts made after a switch to
            // horizontal get the right shape.
            bar.setPartFactory(part, [this, length = length] {
                auto button = make<Button>();
                const bool vertical = bar.direction() == Direction::VERTICAL;
                button->setSkin(make<Quad>(vertical ? 10 : length, vertical ? length : 10));
                return button;
            });
        }
        bar.setDirection(Direction::VERTICAL);
        bar.setSize(10, 130);
        bar.setResizeThumb(false);
        bar.setRange(0, 80);
        bar.setStep(5);
        bar.setPage(20);
        bar.validate();
    }

    Rect placeOf(ScrollBar::Part part) {
        bar.validate();
        return bar.part(part)->bounds();
    }

    ScrollBar& bar = *stage().addChild(make<ScrollBar>());
    // These refer to live counters, which go on counting after this line.
    const int& changes = tally(bar, ScrollBar::CHANGE);
    const int& ends = tally(bar, ScrollBar::END_INTERACTION);
};

TEST_F(ScrollBarTest, TheValueIsClampedAndTheThumbStaysBetweenTheStepButtons) {
    bar.setValue(500);
    // The value was already clamped to 80, so setting it again announces nothing.
    bar.setValue(80);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(placeOf(THUMB), (Rect{0, 90, 10, 20}));

    bar.setDirection(Direction::HORIZONTAL);
    bar.setSize(130, 10);
    bar.setTrackLayoutMode(TrackLayoutMode::SPLIT);
    EXPECT_EQ(placeOf(THUMB), (Rect{90, 0, 20, 10}));
    // The tracks meet at the middle of the thumb, 90 + 10 = 100, and the second ends at the last
    // button, at 110.
    EXPECT_EQ(placeOf(MINIMUM_TRACK), (Rect{10, 0, 90, 10}));
    EXPECT_EQ(placeOf(MAXIMUM_TRACK), (Rect{100, 0, 10, 10}));
}

TEST_F(ScrollBarTest, AResizingThumbShowsThePageOrElseTheStep) {
    bar.setResizeThumb(true);
    // The length is the lane times page over range: 100 * 20 / 80 = 25. Page 0 falls back to the
    // step, 100 * 5 / 80 = 6.25, and page 200 is capped at the lane.
    for (const auto& [page, length] : {std::pair{20.0, 25.0}, {0, 6.25}, {200, 100}}) {
        bar.setPage(page);
        EXPECT_EQ(placeOf(THUMB).height, length);
    }
}

TEST_F(ScrollBarTest, WithNothingToScrollItHidesUnlessForced) {
    const auto background = make<Quad>(1, 1);
    const auto disabledBackground = make<Quad>(1, 1);
    bar.setBackgroundSkin(background);
    bar.setBackgroundDisabledSkin(disabledBackground);
    bar.setRange(0, 0);
    EXPECT_EQ(placeOf(MINIMUM_TRACK), (Rect{0, 0, 10, 130}));
    EXPECT_FALSE(background->isOnStage() || bar.part(THUMB)->isVisible() || bar.part(INCREMENT_BUTTON)->isVisible());

    bar.setForceVisible(true);
    bar.setResizeThumb(true);
    // With an empty range the forced thumb fills the whole lane.
    EXPECT_EQ(placeOf(THUMB), (Rect{0, 10, 10, 100}));
    EXPECT_EQ(bar.childAt(0), background);

    bar.setEnabled(false);
    bar.validate();
    EXPECT_TRUE(disabledBackground->isOnStage() && !background->isOnStage());
}

TEST_F(ScrollBarTest, AHeldTrackPagesAtOnceThenAfterAPauseAndStopsAtTheFinger) {
    // Pages at once to 20 and again after a pause. The third page gives 60, and the last stops at
    // 70, where the top of the thumb meets the finger at 10 + 70 = 80.
    pilot.press({5, 80});
    wait(0.15);
    EXPECT_EQ(bar.value(), 20);
    wait(0.11);
    EXPECT_EQ(bar.value(), 40);
    wait(1);
    EXPECT_EQ(bar.value(), 70);
    pilot.release();
    EXPECT_EQ(ends, 1);
}

TEST_F(ScrollBarTest, LeavingTheStageStopsAHeldStepButtonWithoutAnEnd) {
    // Removal from the stage may drop the last other reference, and the bar is still read below.
    const Ref<ScrollBar> kept = &bar;
    pilot.press({5, 120});
    bar.removeFromParent();
    wait(1);
    pilot.release();
    EXPECT_EQ(bar.value(), 5);
    EXPECT_EQ(ends, 0);
}

TEST_F(ScrollBarTest, ADraggedThumbLandsOnStepsButReachesTheEnd) {
    bar.setRange(0, 82);
    bar.setLiveDragging(false);
    pilot.press({5, 15});
    pilot.moveTo({5, 28});
    // The thumb moved 13, which is 13 * 82 / 80 = 13.3 and lands on the nearest step, 15. The end,
    // 82, can be reached although it is no multiple of 5.
    EXPECT_EQ(bar.value(), 15);
    pilot.moveTo({60, 200});
    EXPECT_EQ(bar.value(), 82);
    // Without live dragging the value moves along but is announced only on release.
    EXPECT_EQ(changes, 0);
    pilot.release();
    EXPECT_EQ(changes, 1);
}

TEST_F(ScrollBarTest, AFixedBarNarrowsItsListAndMovesIt) {
    auto& list = showList(50);
    list.setFixedScrollBar(true);
    list.setScrollBarFactory([this] { return Ref<ScrollBar>(&bar); });
    nextFrame();
    EXPECT_EQ(list.rowOf(0)->width(), VIEW.width - 10);

    drag({195, 20}, {195, 99});
    EXPECT_TRUE(sees("item49"));
    list.dataProvider().setLabels(labels(2));
    nextFrame();
    // Two items need no scrolling, so the rows get back the width of the bar.
    EXPECT_EQ(list.rowOf(0)->width(), VIEW.width);
}

} // namespace
} // namespace fennimar
