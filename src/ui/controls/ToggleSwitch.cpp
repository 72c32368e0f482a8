/*
 * Keeps the chosen value apart from the thumb's position, a fraction from 0 to 1 from which layout
 * derives the tracks and labels. A drag changes only the fraction; the value changes in select,
 * which then moves the thumb to the matching end. Commit readies the parts whose sizes measure and
 * layout read.
 */
#include "ui/controls/ToggleSwitch.h"

#include <algorithm>

#include "platform/display/Layout.h"
#include "platform/motion/Clock.h"

namespace fennimar {

namespace {

constexpr double GLIDE_SECONDS = 0.15;
/// A touch that moves less than this is a tap.
constexpr double DRAG_DISTANCE = 4;
/// The width of a switch that is given none, in thumbs.
constexpr double NATURAL_WIDTH = 3;

} // namespace

ToggleSwitch::ToggleSwitch()
    : _onTrack(addChild(make<Button>(ON_TRACK_STYLE))),
      _offTrack(addChild(make<Button>(OFF_TRACK_STYLE))),
      _thumb(addChild(make<Button>(THUMB_STYLE))) {
    setOnText("ON");
    setOffText("OFF");
    setTakesAllTouches(true);
    listen(*this, TOUCH, &ToggleSwitch::onTouch);
}

void ToggleSwitch::setLabelFactory(const TextRendererFactory& factory) {
    _onLabel.setFactory(factory);
    _offLabel.setFactory(factory);
}

void ToggleSwitch::select(bool selected, bool animate) {
    const double end = selected ? 1 : 0;
    // A glide still running would go on moving the thumb towards its old end.
    _glide.cancel();
    if (animate) {
        _glide = clock()
                     .tween(*this, GLIDE_SECONDS)
                     .drive(_thumbFraction, end, guarded(&ToggleSwitch::setThumbFraction))
                     .ease(EASE_OUT);
    } else {
        setThumbFraction(end);
    }
    // A cancelled touch passes the present value, so the thumb returns without a CHANGE.
    if (change(_selected, selected, Invalid::SELECTED)) dispatch(CHANGE);
}

void ToggleSwitch::onTouch(const Touch& touch) {
    if (!isEnabled()) return;
    const double moved = touch.positionIn(*this).x - globalToLocal(touch.start).x;
    switch (touch.phase) {
        case TouchPhase::BEGAN: _dragging = false; break;
        case TouchPhase::MOVED:
            // Once begun, a drag stays one even if the finger returns to its start. Requiring
            // travel also keeps the division below from dividing by zero.
            _dragging = _dragging || (std::abs(moved) > DRAG_DISTANCE && travel() > 0);
            // From off, with a travel of 40, moving 30 gives 0.75, and letting go there selects
            // on; exactly 0.5 selects off.
            if (_dragging) setThumbFraction(std::clamp((_selected ? 1 : 0) + moved / travel(), 0.0, 1.0));
            break;
        case TouchPhase::ENDED: select(_dragging ? _thumbFraction > 0.5 : !_selected, true); break;
        case TouchPhase::CANCELLED: select(_selected, true); break;
        default: break;
    }
}

double ToggleSwitch::travel() const {
    return std::max(0.0, innerArea().width - _thumb->width());
}

void ToggleSwitch::commit() {
    _onLabel.commit();
    _offLabel.commit();
    // Puts the thumb above the labels, which their commits may have added.
    setChildIndex(*_thumb, numChildren());
    for (Button* part : {_onTrack, _offTrack, _thumb}) part->validate();
}

Size ToggleSwitch::measure() {
    return padded({NATURAL_WIDTH * _thumb->width(), std::max(_thumb->height(), _onTrack->height())});
}

void ToggleSwitch::layout() {
    const double offset = travel() * _thumbFraction;
    place(*_thumb, {padding().left + offset, height() / 2}, Anchor::LEFT);

    // The tracks meet under the thumb's centre, so the thumb hides the seam.
    const double split = _thumb->bounds().centre().x;
    _onTrack->setWidth(split);
    _offTrack->setWidth(width() - split);
    placeIn(*_onTrack, localBounds(), Anchor::LEFT);
    placeIn(*_offTrack, localBounds(), Anchor::RIGHT);

    // With a travel of 40 and a fraction of 0.25, the on label is shifted by -30 and the off label
    // by 10; each is centred in its window at its own end.
    layoutLabel(_onLabel, padding().left, offset - travel());
    layoutLabel(_offLabel, innerArea().right() - travel(), offset);
}

void ToggleSwitch::layoutLabel(TextPart& part, double windowX, double shift) {
    const Size size = part.measure({UNLIMITED, UNLIMITED});
    TextRenderer* label = part.shown();
    if (!label) return;
    centreAt(*label, {windowX + travel() / 2 + shift, height() / 2});
    // The clip is in the label's own coordinates, so subtracting its x keeps the window still
    // while the label slides.
    const Rect window{windowX - label->x(), 0, travel(), size.height};
    clip(*label, window.inset(std::min(_maskOffsetX, travel() / 2), _maskOffsetY));
}

} // namespace fennimar
