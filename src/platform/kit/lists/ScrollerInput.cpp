#include <cmath>

#include "platform/display/Sprite.h"
#include "platform/kit/Button.h"
#include "platform/kit/lists/Scroller.h"
#include "platform/motion/Clock.h"

namespace fennimar {

namespace {

/// A finger that has moved less than this is still tapping.
constexpr double DRAG_THRESHOLD = 6;
/// A touch on content that moves faster than this is meant to catch it, not to tap what passes by.
constexpr double CATCHING_SPEED = 60;
/// The share of the view that one notch of the wheel scrolls.
constexpr double WHEEL_SHARE = 0.2;

} // namespace

bool Scroller::canScroll() const {
    return isEnabled() && _overflows;
}

void Scroller::onTouch(const Touch& touch) {
    switch (touch.phase) {
        case TouchPhase::BEGAN: return onPress(touch);
        case TouchPhase::MOVED: return onMove(touch);
        case TouchPhase::ENDED:
        case TouchPhase::CANCELLED: return onRelease(touch);
        default: return;
    }
}

void Scroller::onPress(const Touch& touch) {
    const bool onBar = _bar && _bar->contains(touch.target);
    _tracking = canScroll() && !onBar && _viewPort.contains(touch.positionIn(*this));
    if (_tracking && _axis.speed() > CATCHING_SPEED) beginDrag(touch);
}

void Scroller::onMove(const Touch& touch) {
    if (!_tracking) return;
    if (_axis.isDragged()) {
        _axis.drag(offsetOf(touch.previous) - offsetOf(touch.position), touch.time);
    } else if (const double moved = offsetOf(touch.start) - offsetOf(touch.position);
               std::abs(moved) > DRAG_THRESHOLD) {
        beginDrag(touch);
        _axis.drag(moved - std::copysign(DRAG_THRESHOLD, moved), touch.time);
    } else {
        return;
    }
    followAxis();
}

void Scroller::onRelease(const Touch& touch) {
    _tracking = false;
    if (!_axis.isDragged()) return;
    _axis.release(touch.time);
    followAxis();
    if (!_axis.isMoving()) onCameToRest();
}

void Scroller::beginDrag(const Touch& touch) {
    _axis.grab(touch.time);
    for (DisplayObject* pressed = touch.target; pressed && pressed != this; pressed = pressed->parent()) {
        if (auto* button = as<Button>(pressed)) button->cancelTouch();
    }
}

void Scroller::onWheel(const Wheel& wheel, Dispatch& dispatch) {
    if (!canScroll()) return;
    dispatch.stopped = true;
    // Most mice have one wheel, so a horizontal strip answers to it too.
    scrollByWheel(isVertical() || wheel.notches.x == 0 ? wheel.notches.y : wheel.notches.x);
}

void Scroller::scrollByWheel(double notches) {
    _axis.glideTo(_axis.destination() + notches * WHEEL_SHARE * along(_viewPort.size()));
    followAxis();
}

double Scroller::offsetOf(Point global) const {
    const Point local = globalToLocal(global);
    return isVertical() ? local.y : local.x;
}

void Scroller::followAxis() {
    invalidate(Invalid::SCROLL);
    if (_axis.isMoving()) listen(clock(), Clock::ENTER_FRAME, &Scroller::onFrame);
}

void Scroller::onFrame(double seconds) {
    const bool wasMoving = _axis.isMoving();
    _axis.advance(seconds);
    invalidate(Invalid::SCROLL);
    if (_axis.isMoving()) return;
    unlisten(clock(), Clock::ENTER_FRAME, &Scroller::onFrame);
    if (wasMoving) onCameToRest();
}

} // namespace fennimar
