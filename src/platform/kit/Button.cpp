#include "platform/kit/Button.h"

#include <algorithm>

#include "platform/core/Numbers.h"
#include "platform/display/Layout.h"

namespace fennimar {

namespace {

using enum ControlState;

/// The first state that `has` a look, from `state` through ever plainer ones to `UP`.
template <class Has>
ControlState nearestState(ControlState state, Has has) {
    if (has(state)) return state;
    const bool isSelected = state == SELECTED_DOWN || state == SELECTED_DISABLED;
    if (isSelected && has(SELECTED)) return SELECTED;
    const ControlState unselected = state == SELECTED_DOWN ? DOWN : state == SELECTED_DISABLED ? DISABLED : UP;
    return has(unselected) ? unselected : UP;
}

bool isStacked(IconPosition position) {
    return position == IconPosition::TOP || position == IconPosition::BOTTOM;
}

} // namespace

Button::Button(std::string_view styleName, const std::optional<std::string>& label)
    : _looks{{{SkinPart(*this)},
              {SkinPart(*this)},
              {SkinPart(*this)},
              {SkinPart(*this)},
              {SkinPart(*this)},
              {SkinPart(*this)}}} {
    setStyleName(styleName);
    setLabel(label);
    setTakesAllTouches(true);
    listen(*this, TOUCH, &Button::onTouch);
    listen(*this, REMOVED_FROM_STAGE, &Button::cancelTouch);
}

void Button::setSkin(Ref<DisplayObject> skin, ControlState state) {
    _looks[indexOf(state)].skin.set(std::move(skin));
}

void Button::setIcon(Ref<DisplayObject> icon, ControlState state) {
    assign(_looks[indexOf(state)].icon, std::move(icon), Invalid::STYLES);
}

void Button::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    if (!enabled) cancelTouch();
}

ControlState Button::state() const {
    if (!_down) return Control::state();
    return isSelected() ? SELECTED_DOWN : DOWN;
}

Matrix Button::transform() const {
    if (!_down || _scaleWhenDown == 1) return Control::transform();
    const Point shift = localBounds().centre() * (1 - _scaleWhenDown);
    return Control::transform() * Matrix{_scaleWhenDown, 0, 0, _scaleWhenDown, shift.x, shift.y};
}

void Button::onTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::BEGAN) _tracking = isEnabled() && takesTouch(touch);
    if (!_tracking) return;

    // Judged at full size, or a press near the edge would miss the button that it has shrunk.
    const bool wasDown = std::exchange(_down, false);
    const bool isOver = touch.isOver(*this);
    _down = wasDown;

    if (touch.phase == TouchPhase::BEGAN || touch.phase == TouchPhase::MOVED)
        return setDown(isOver || _keepsDownOutside);
    cancelTouch();
    if (touch.phase == TouchPhase::ENDED && isOver) trigger();
}

void Button::cancelTouch() {
    _tracking = false;
    setDown(false);
}

void Button::setDown(bool down) {
    if (change(_down, down, Invalid::STATE)) requestRedraw();
}

void Button::trigger() {
    dispatch(TRIGGERED);
}

double Button::snap(double position) const {
    return roundHalfUp(position);
}

SkinPart& Button::currentSkin() {
    return _looks[indexOf(nearestState(state(), [this](ControlState other) { return skin(other) != nullptr; }))].skin;
}

void Button::commit() {
    showIcon();
    _label.commit();
    if (_label.renderer() && _disabledLabelAlpha) _label.renderer()->setAlpha(isEnabled() ? 1 : *_disabledLabelAlpha);
}

void Button::showIcon() {
    DisplayObject* wanted = icon(nearestState(state(), [this](ControlState other) { return icon(other) != nullptr; }));
    if (_currentIcon && _currentIcon != wanted) removeChild(*_currentIcon);
    _currentIcon = wanted;
    if (!wanted || wanted->parent() == this) return;
    addChildAt(*wanted, _label.renderer() ? childIndex(*_label.renderer()) : numChildren());
}

std::optional<Size> Button::flowingIconSize() const {
    if (!_currentIcon || _iconPosition == IconPosition::MANUAL) return std::nullopt;
    _currentIcon->validate();
    return _currentIcon->bounds().size();
}

Size Button::measure() {
    const Size content = padded(measureContent(room()));
    // The plain skin counts in every state, so that a press or a selection does not change the size.
    const Size skinSize = (skin() ? _looks[indexOf(UP)].skin : currentSkin()).naturalSize();
    return {std::max(content.width, skinSize.width), std::max(content.height, skinSize.height)};
}

Size Button::measureContent(Size room) {
    const auto icon = flowingIconSize();
    if (!icon) return _label.measure(room);
    if (!_label.shown()) return *icon;

    if (isStacked(_iconPosition)) {
        const Size label = _label.measure({room.width, room.height - icon->height - _gap});
        return {std::max(label.width, icon->width), label.height + _gap + icon->height};
    }
    const Size label = _label.measure({room.width - icon->width - _gap, room.height});
    return {label.width + _gap + icon->width, std::max(label.height, icon->height)};
}

void Button::layout() {
    SkinPart& shown = currentSkin();
    for (Look& look : _looks) {
        if (look.skin.get() != shown.get()) look.skin.hide();
    }
    shown.fill(localBounds());
    layoutContent(innerArea());
}

void Button::layoutContent(const Rect& area) {
    const Size content = Button::measureContent(area.size());
    const auto alignedIn = [&](Size size) {
        const Point corner{area.x + alignedOffset(_horizontalAlign, area.width, size.width),
                           area.y + alignedOffset(_verticalAlign, area.height, size.height)};
        return Point{_horizontalAlign == HorizontalAlign::CENTER ? snap(corner.x) : corner.x,
                     _verticalAlign == VerticalAlign::CENTER ? snap(corner.y) : corner.y};
    };

    TextRenderer* label = _label.shown();
    const auto icon = flowingIconSize();
    Point labelAt = label ? alignedIn(label->size()) : Point{};
    Point iconAt = icon ? alignedIn(*icon) : Point{};
    if (label && icon) {
        const Point start = alignedIn(content);
        switch (_iconPosition) {
            case IconPosition::TOP:
                iconAt.y = start.y;
                labelAt.y = start.y + icon->height + _gap;
                break;
            case IconPosition::BOTTOM:
                labelAt.y = start.y;
                iconAt.y = start.y + label->height() + _gap;
                break;
            case IconPosition::LEFT:
                iconAt.x = start.x;
                labelAt.x = start.x + icon->width + _gap;
                break;
            default:
                labelAt.x = start.x;
                iconAt.x = start.x + label->width() + _gap;
                if (_iconPosition == IconPosition::RIGHT_BASELINE)
                    iconAt.y = labelAt.y + label->baseline() - icon->height;
        }
    }

    if (label) label->setPosition(labelAt + _labelOffset);
    if (icon) {
        place(*_currentIcon, iconAt + _iconOffset);
    } else if (_currentIcon) {
        _currentIcon->setPosition(area.at(Anchor::TOP_LEFT) + _iconOffset);
    }
}

} // namespace fennimar
