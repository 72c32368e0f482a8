/*
 * Turns a value into a thumb position and a finger's position back into a value. `thumbStart` and
 * `valueAt` are inverse to each other apart from the steps, and both measure from the minimum end.
 * Touches go through `setValue`, which limits the value and dispatches `CHANGE`; layout then moves
 * the thumb.
 */
#include "platform/kit/Slider.h"

#include <algorithm>

#include "platform/core/Numbers.h"
#include "platform/display/Layout.h"

namespace fennimar {

Slider::Slider(std::string_view styleName) {
    setStyleName(styleName);
    listen(*this, TOUCH, &Slider::onTouch);
}

void Slider::setValue(double value) {
    if (change(_value, std::max(_minimum, std::min(value, _maximum)), Invalid::DATA)) dispatch(CHANGE);
}

void Slider::setRange(double minimum, double maximum) {
    change(_minimum, minimum, Invalid::DATA);
    change(_maximum, maximum, Invalid::DATA);
    // Brings the value into the new range: 5 becomes 3 in a range from 0 to 3, with a `CHANGE`.
    setValue(_value);
}

void Slider::commit() {
    if (isInvalid(Invalid::PARTS)) {
        // The track is added first, so that the thumb lies above it.
        makePart(_track, _trackFactory.value, _trackStyleName);
        makePart(_thumb, _thumbFactory.value, THUMB_STYLE);
    }
    _track->setEnabled(isEnabled());
    _thumb->setEnabled(isEnabled());
}

void Slider::makePart(Ref<Button>& part, const ButtonFactory& factory, std::string_view styleName) {
    if (part) part->dispose();
    part = addChild(factory ? factory() : make<Button>());
    part->addStyleName(styleName);
    part->setKeepsDownOutside(true);
    // Validated at once, because `measure` reads the sizes of the parts without validating them.
    part->validate();
}

Size Slider::measure() {
    if (_direction == Direction::HORIZONTAL) return {_track->width(), std::max(_track->height(), _thumb->height())};
    return {std::max(_track->width(), _thumb->width()), _track->height()};
}

void Slider::layout() {
    _thumb->validate();
    if (_direction == Direction::HORIZONTAL) {
        _track->setWidth(width());
        place(*_thumb, {thumbStart(), height() / 2}, Anchor::LEFT);
    } else {
        _track->setHeight(height());
        place(*_thumb, {width() / 2, height() - thumbStart()}, Anchor::BOTTOM);
    }
    centreIn(*_track, localBounds());
}

void Slider::onTouch(const Touch& touch) {
    if (!isEnabled() || !_thumb || touch.phase == TouchPhase::CANCELLED) return _grip.reset();
    const double finger = along(touch.positionIn(*this));
    if (touch.phase == TouchPhase::BEGAN) {
        const bool holdsThumb = _thumb->contains(touch.target);
        // A thumb from 30 to 50 touched at 35 gives a grip of 5, so a finger at 55 puts its start
        // at 50. On the track the grip is half the thumb, which centres it under the finger.
        _grip = holdsThumb ? finger - thumbStart() : thumbLength() / 2;
        if (holdsThumb) return;
    }
    // Without a grip the line below does nothing, so lifting the finger does not move the value.
    if (touch.phase == TouchPhase::ENDED) _grip.reset();
    if (_grip) setValue(valueAt(finger - *_grip));
}

double Slider::along(Point local) const {
    return _direction == Direction::HORIZONTAL ? local.x : height() - local.y;
}

double Slider::thumbLength() const {
    return _direction == Direction::HORIZONTAL ? _thumb->width() : _thumb->height();
}

double Slider::travel() const {
    // A width of 200 with a thumb of 20 and a padding of 5 leaves 170.
    return (_direction == Direction::HORIZONTAL ? width() : height()) - thumbLength() - 2 * _endPadding;
}

double Slider::thumbStart() const {
    return _endPadding + (_maximum > _minimum ? travel() * (_value - _minimum) / (_maximum - _minimum) : 0);
}

double Slider::valueAt(double thumbStart) const {
    // Without room to travel, every touch gives the minimum.
    const double fraction = travel() > 0 ? (thumbStart - _endPadding) / travel() : 0;
    // The maximum need not lie on a step.
    if (fraction >= 1) return _maximum;
    // From 0 to 10 in steps of 3, half way is 5, which rounds to 6. A result outside the range is
    // limited by `setValue`.
    const double above = fraction * (_maximum - _minimum);
    return _minimum + (_step > 0 ? roundHalfUp(above / _step) * _step : above);
}

void Slider::onDispose() {
    _trackFactory.value = _thumbFactory.value = nullptr;
    Control::onDispose();
}

} // namespace fennimar
