/*
 * Turns touches on the parts into value changes. One press is tracked at a time: beginPress()
 * records where it started, dragging or repeated act() calls move the value, and endPress() or
 * forgetPress() clears it. The repeat timer must never outlast the press, because its tick
 * dereferences it.
 */
#include <algorithm>

#include "platform/core/Numbers.h"
#include "platform/motion/Clock.h"
#include "ui/lists/ScrollBar.h"

namespace fennimar {

namespace {

/// A held part acts again on this tick and on each one after it.
constexpr int FIRST_REPEATING_TICK = 5;

} // namespace

void ScrollBar::onPartTouch(Part part, const Touch& touch) {
    if (!isEnabled() || touch.phase == TouchPhase::CANCELLED) return forgetPress();
    const double finger = upright(touch.positionIn(*this)).y;
    if (!_press) {
        if (touch.phase == TouchPhase::BEGAN) beginPress(part, finger);
    } else if (_press->part == part) {
        if (touch.phase == TouchPhase::MOVED && part == Part::THUMB) setValue(snapped(locationToValue(finger)));
        if (touch.phase == TouchPhase::ENDED) endPress();
    }
}

void ScrollBar::beginPress(Part which, double finger) {
    const bool onThumb = which == Part::THUMB;
    // A press on the track aims the thumb's leading edge at the finger.
    _press = Press{which, finger, onThumb ? upright(part(Part::THUMB)->position()).y : finger};
    dispatch(BEGIN_INTERACTION);
    // A listener to the event may have ended the press already.
    if (onThumb || !_press) return;
    // Scheduled before the first act(), so that a listener which ends the press during that act
    // also cancels the repeat.
    if (_repeatDelay > 0) _repeat = clock().every(_repeatDelay, guarded(&ScrollBar::onRepeatTick));
    act();
}

void ScrollBar::endPress() {
    // Read first, because forgetPress() clears the press.
    const bool owesChange = _press->part == Part::THUMB && !_liveDragging;
    forgetPress();
    if (owesChange) dispatch(CHANGE);
    dispatch(END_INTERACTION);
}

void ScrollBar::forgetPress() {
    _press.reset();
    _repeat.cancel();
}

void ScrollBar::onValueChanged() {
    if (_liveDragging || !_press || _press->part != Part::THUMB) dispatch(CHANGE);
}

void ScrollBar::onRepeatTick() {
    if (!isEnabled()) return forgetPress();
    if (++_press->ticks >= FIRST_REPEATING_TICK) act();
}

void ScrollBar::act() {
    switch (_press->part) {
        case Part::DECREMENT_BUTTON: return setValue(value() - step());
        case Part::INCREMENT_BUTTON: return setValue(value() + step());
        default: return adjustPage(locationToValue(_press->fingerStart));
    }
}

void ScrollBar::adjustPage(double towards) {
    // The target stays put while the value pages towards it, so repeats stop there instead of
    // overshooting.
    if (towards < value()) {
        setValue(snapped(std::max(towards, value() - pageOrStep())));
    } else if (towards > value()) {
        setValue(snapped(std::min(towards, value() + pageOrStep())));
    }
}

double ScrollBar::locationToValue(double finger) const {
    const Rect lane = thumbLane();
    const double travel = lane.height - lengthOf(Part::THUMB);
    // With the lane at 20, the thumb from 70 and the finger from 80 to 130, this is 100; a travel
    // of 200 then gives the middle of the range.
    const double travelled = _press->thumbStart + finger - _press->fingerStart - lane.y;
    if (travel <= 0 || travelled <= 0) return minimum();
    return travelled >= travel ? maximum() : minimum() + range() * travelled / travel;
}

double ScrollBar::snapped(double value) const {
    // With step 10, 34 becomes 30, but a maximum of 95 stays reachable.
    const bool atEnd = value == minimum() || value == maximum();
    return step() == 0 || atEnd ? value : roundHalfUp(value / step()) * step();
}

} // namespace fennimar
