/*
 * Builds, measures and places the parts of a scroll bar. commit() makes the buttons when the parts
 * are invalid, measure() works from the natural sizes noted then, and layout() stretches and
 * positions them. The geometry is written for a vertical bar, and upright() swaps the axes on the
 * way in and out for a horizontal one. Layout relies on commit() having filled the slots, because
 * it dereferences the parts.
 */
#include "ui/lists/ScrollBar.h"

#include <algorithm>
#include <cmath>

namespace fennimar {

namespace {

using enum ScrollBar::Part;

// In the order of the enum, which also indexes the slots and ROLE_NAMES; the three must stay
// aligned.
constexpr std::array PARTS{MINIMUM_TRACK, MAXIMUM_TRACK, THUMB, DECREMENT_BUTTON, INCREMENT_BUTTON};
constexpr std::array ROLE_NAMES{"scroll-bar-minimum-track", "scroll-bar-maximum-track", "scroll-bar-thumb",
                                "scroll-bar-decrement-button", "scroll-bar-increment-button"};

} // namespace

ScrollBar::ScrollBar(std::string_view styleName) {
    setStyleName(styleName);
    for (std::size_t i = 0; i < _slots.size(); ++i) _slots[i].styleName.value = ROLE_NAMES[i];
    // A bar taken off the stage in mid-press would otherwise keep its press and its repeat timer.
    listen(*this, REMOVED_FROM_STAGE, &ScrollBar::forgetPress);
}

void ScrollBar::setPartFactory(Part part, ButtonFactory factory) {
    assign(slot(part).factory, std::move(factory), Invalid::PARTS);
}

void ScrollBar::setCustomPartStyleName(Part part, std::string_view name) {
    assign(slot(part).styleName, std::string(name), Invalid::PARTS);
}

void ScrollBar::commit() {
    // All parts are rebuilt together in this order, so that they are added from back to front.
    for (const Part which : PARTS) {
        if (isInvalid(Invalid::PARTS)) makePart(which);
        if (part(which)) part(which)->setEnabled(isEnabled() && range() > 0);
    }
}

void ScrollBar::makePart(Part which) {
    auto& [factory, styleName, button, naturalSize] = slot(which);
    if (const auto stale = std::exchange(button, nullptr)) stale->dispose();
    // Cleared before the early return, so that an absent maximum track measures as nothing.
    naturalSize = {};
    if (which == MAXIMUM_TRACK && _trackLayoutMode.value != TrackLayoutMode::SPLIT) return;

    button = factory.value ? factory.value() : make<Button>();
    button->addStyleName(styleName.value);
    button->setKeepsDownOutside(true);
    listen(*addChild(button), TOUCH, [this, which](const Touch& touch) { onPartTouch(which, touch); });
    // The size has to be read before layout() stretches the button, or measure() would feed on its
    // own result.
    button->validate();
    naturalSize = button->size();
}

Size ScrollBar::measure() {
    Size size;
    for (const Part which : PARTS) {
        const Size natural = upright(slot(which).naturalSize);
        size.width = std::max(size.width, natural.width);
        // The thumb moves over the track and so adds no length. A track of 10 by 50, two buttons
        // of 12 by 12 and a thumb of 14 by 30 need 14 by 74.
        if (which != THUMB) size.height += natural.height;
    }
    return upright(size);
}

void ScrollBar::layout() {
    const bool visible = range() != 0 || _forceVisible;
    // The order matters: the thumb's lane depends on the validated step buttons, and split tracks
    // meet at the placed thumb.
    layoutBackground(visible);
    layoutStepButtons(visible);
    layoutThumb();
    layoutTracks();
}

void ScrollBar::layoutBackground(bool visible) {
    // Without a disabled skin, a disabled bar keeps the ordinary background.
    const bool disabled = !isEnabled() && _disabledBackground.get();
    (disabled ? _background : _disabledBackground).hide();
    SkinPart& skin = disabled ? _disabledBackground : _background;
    visible ? skin.fill(localBounds()) : skin.hide();
}

void ScrollBar::layoutStepButtons(bool visible) {
    const Size bar = upright(size());
    for (const Part which : {DECREMENT_BUTTON, INCREMENT_BUTTON}) {
        Button& button = *part(which);
        button.validate();
        const Size own = upright(button.size());
        const double start = which == DECREMENT_BUTTON ? 0 : bar.height - own.height;
        button.setPosition(upright(Point{(bar.width - own.width) / 2, start}));
        button.setVisible(visible);
    }
}

void ScrollBar::layoutThumb() {
    Button& thumb = *part(THUMB);
    thumb.setVisible((hasRange() && isEnabled()) || _forceVisible);
    if (!thumb.isVisible()) return;

    const Rect lane = thumbLane();
    std::optional<double> length;
    if (_resizeThumb.value) {
        // With nothing to scroll, everything is in view and the thumb fills its lane.
        const double share = hasRange() ? pageOrStep() / range() : 1;
        length = std::max(upright(Size{thumb.minWidth(), thumb.minHeight()}).height, lane.height * share);
        isVertical() ? thumb.setExplicitWidth(std::nullopt) : thumb.setExplicitHeight(std::nullopt);
    }
    // An empty length lifts an earlier explicit one, which returns the thumb to its natural
    // length.
    isVertical() ? thumb.setExplicitHeight(length) : thumb.setExplicitWidth(length);
    thumb.validate();

    const Size own = upright(thumb.size());
    const double travel = std::max(0.0, lane.height - own.height);
    // In a lane of 200, a page of 25 in a range of 100 makes the thumb 50 long and leaves 150 to
    // travel; 40 percent progress puts it 60 into the lane.
    const double progress = hasRange() ? std::clamp((value() - minimum()) / range(), 0.0, 1.0) : 0;
    thumb.setPosition(upright(Point{lane.x + (lane.width - own.width) / 2, lane.y + travel * progress}));
}

void ScrollBar::layoutTracks() {
    // With a range of 0 the track spans the whole bar, step buttons included.
    const double start = range() != 0 ? lengthOf(DECREMENT_BUTTON) : 0;
    const double end = upright(size()).height - (range() != 0 ? lengthOf(INCREMENT_BUTTON) : 0);
    if (!part(MAXIMUM_TRACK)) return layoutTrack(MINIMUM_TRACK, start, end);

    const double thumbCentre = upright(part(THUMB)->position()).y + lengthOf(THUMB) / 2;
    layoutTrack(MINIMUM_TRACK, start, thumbCentre);
    layoutTrack(MAXIMUM_TRACK, thumbCentre, end);
}

void ScrollBar::layoutTrack(Part which, double start, double end) {
    Button& track = *part(which);
    track.setTouchable(hasRange());
    track.setPosition(upright(Point{0, start}));
    track.setSize(upright(Size{upright(size()).width, std::max(0.0, end - start)}));
    track.validate();
}

bool ScrollBar::hasRange() const {
    // An infinite range has no meaningful proportions, so it counts as none for the thumb and
    // tracks, though commit() still enables the step buttons.
    return range() > 0 && std::isfinite(range());
}

double ScrollBar::pageOrStep() const {
    // A page of 0 falls back to the step, and the cap keeps the thumb's share at 1 or less.
    return std::min(page() != 0 ? page() : step(), range());
}

Rect ScrollBar::thumbLane() const {
    const Rect inner = innerArea();
    const Point corner = upright(Point{inner.x, inner.y});
    const Size room = upright(inner.size());
    return {corner.x, corner.y + lengthOf(DECREMENT_BUTTON), room.width,
            room.height - lengthOf(DECREMENT_BUTTON) - lengthOf(INCREMENT_BUTTON)};
}

void ScrollBar::onDispose() {
    // Ends the repeat before the slots are emptied, since a tick may read the parts.
    forgetPress();
    _slots = {};
    ScrollBarBase::onDispose();
}

} // namespace fennimar
