/*
 * Adds optional whole-unit overflow checks for vertical lists and fits the overlay to the view
 * port after layout.
 */
#include "ui/lists/List.h"

#include "platform/core/Numbers.h"

namespace fennimar {

bool List::overflows(double contentLength, double viewLength) const {
    if (!_roundsHeights || !isVertical()) return ListBase::overflows(contentLength, viewLength);
    // Without padding, 300.4 in 300 fits, but 300.5 overflows.
    return roundHalfUp(contentLength + padding().vertical()) > roundHalfUp(viewLength + padding().vertical());
}

void List::layout() {
    ListBase::layout();
    if (!_overlay.get()) return;
    _overlay.fill(viewPort());
    if (childIndex(*_overlay.get()) == 0) addChild(*_overlay.get());
}

} // namespace fennimar
