#include "platform/kit/Control.h"

#include <algorithm>

#include "platform/kit/StyleProvider.h"
#include "platform/kit/ValidationQueue.h"

namespace fennimar {

namespace {

/// A control that its own validation keeps invalidating goes back into the queue after this many passes.
constexpr int MAX_PASSES = 8;

double limited(double length, double minimum, double maximum) {
    return std::max(minimum, std::min(length, maximum));
}

} // namespace

Control::Control() {
    listen(*this, ADDED_TO_STAGE, &Control::enqueue);
}

void Control::invalidate(Invalid flags) {
    _pending = _pending | flags;
    if (_validating) {
        _current = _current | flags;
    } else {
        enqueue();
    }
}

void Control::enqueue() {
    if (_pending != Invalid::NONE && isOnStage() && !isDisposed()) ValidationQueue::Instance().add(*this);
}

bool Control::isInvalid(Invalid flags) const {
    return (static_cast<unsigned>(_current) & static_cast<unsigned>(flags)) != 0;
}

void Control::validate() {
    if (_validating || _pending == Invalid::NONE || isDisposed()) return;
    _validating = true;
    const Size before = _size;
    if (!std::exchange(_initialized, true)) initialize();
    for (int pass = 0; pass < MAX_PASSES && _pending != Invalid::NONE && !isDisposed(); ++pass) {
        if (_needsStyling) applyStyles();
        _current = std::exchange(_pending, Invalid::NONE);
        commit();
        const Size measured = _explicitWidth && _explicitHeight ? Size{} : measure();
        _size = {_explicitWidth.value_or(limited(measured.width, _minSize.width, _maxSize.width)),
                 _explicitHeight.value_or(limited(measured.height, _minSize.height, _maxSize.height))};
        layout();
    }
    _current = Invalid::NONE;
    _validating = false;
    enqueue();
    if (_size != before) onResized();
}

void Control::applyStyles() {
    _needsStyling = false;
    _styling = true;
    StyleProvider::of(styleTarget()).apply(*this);
    _styling = false;
}

void Control::setExplicitWidth(std::optional<double> width) {
    if (!change(_explicitWidth, width, Invalid::SIZE) || !width) return;
    if (std::exchange(_size.width, *width) != *width) onResized();
}

void Control::setExplicitHeight(std::optional<double> height) {
    if (!change(_explicitHeight, height, Invalid::SIZE) || !height) return;
    if (std::exchange(_size.height, *height) != *height) onResized();
}

void Control::onResized() {
    // A parent that is validating has asked for this size itself.
    if (auto* owner = as<Control>(parent()); owner && !owner->_validating) owner->invalidate(Invalid::LAYOUT);
    dispatch(RESIZE);
}

Padding Control::padding() const {
    return {_paddingTop.value, _paddingRight.value, _paddingBottom.value, _paddingLeft.value};
}

void Control::setPadding(double vertical, double horizontal) {
    setPaddingTop(vertical);
    setPaddingBottom(vertical);
    setPaddingLeft(horizontal);
    setPaddingRight(horizontal);
}

Rect Control::innerArea() const {
    const Padding margin = padding();
    return {margin.left, margin.top, std::max(0.0, _size.width - margin.horizontal()),
            std::max(0.0, _size.height - margin.vertical())};
}

Size Control::room() const {
    return {std::max(0.0, _explicitWidth.value_or(_maxSize.width) - padding().horizontal()),
            std::max(0.0, _explicitHeight.value_or(_maxSize.height) - padding().vertical())};
}

Size Control::padded(Size content) const {
    return {content.width + padding().horizontal(), content.height + padding().vertical()};
}

ControlState Control::state() const {
    if (_enabled) return isSelected() ? ControlState::SELECTED : ControlState::UP;
    return isSelected() ? ControlState::SELECTED_DISABLED : ControlState::DISABLED;
}

bool Control::hasStyleName(std::string_view name) const {
    return std::ranges::find(_styleNames, name) != _styleNames.end();
}

void Control::setStyleName(std::string_view name) {
    std::vector<std::string> names;
    if (!name.empty()) names.emplace_back(name);
    if (names == _styleNames) return;
    _styleNames = std::move(names);
    onStyleNamesChanged();
}

void Control::addStyleName(std::string_view name) {
    if (name.empty() || hasStyleName(name)) return;
    _styleNames.emplace_back(name);
    onStyleNamesChanged();
}

void Control::removeStyleName(std::string_view name) {
    if (std::erase(_styleNames, name) > 0) onStyleNamesChanged();
}

void Control::onStyleNamesChanged() {
    _needsStyling = true;
    invalidate(Invalid::STYLES);
}

Rect Control::touchArea() const {
    return localBounds().inset(std::min(0.0, _size.width - _minTouchSize.width) / 2,
                               std::min(0.0, _size.height - _minTouchSize.height) / 2);
}

DisplayObject* Control::hitTest(Point local) {
    if (_takesAllTouches) return touchArea().contains(local) ? this : nullptr;
    if (DisplayObject* child = Sprite::hitTest(local)) return child;
    return _minTouchSize != Size{} && touchArea().contains(local) ? this : nullptr;
}

} // namespace fennimar
