/*
 * Brings a button of the strip into view by scrolling in quarter-width steps, then taps it.
 */
#include "tests/table/side/SidePanelTest.h"

#include "platform/kit/lists/ListBase.h"
#include "table/strip/BottomBarButtons.h"

namespace fennimar {

void SidePanelTest::scrollStripTo(std::string_view picture, Where where) {
    auto& list = *as<ListBase>(shown<BottomBarButtons>()->childAt(0));
    const auto isWellWithin = [&] { return sees(picture) && boundsOf(picture).right() < 0.95 * list.width(); };
    // Runs one width past the maximum so that the clamped end is tried too: with width 400 and
    // maximum 150, the positions are 0, 100 and 150.
    for (double position = 0; position < list.maxScrollPosition() + list.width(); position += list.width() / 4) {
        list.setScrollPosition(std::min(position, list.maxScrollPosition()));
        nextFrame();
        if (isWellWithin()) break;
    }
    waitFor(picture, 0, where);
}

void SidePanelTest::tapInStrip(std::string_view picture, Where where) {
    scrollStripTo(picture, where);
    tap(picture, where);
}

} // namespace fennimar
