#include "platform/display/TouchRouter.h"

#include "platform/display/Sprite.h"
#include "platform/motion/Clock.h"

namespace fennimar {

void TouchRouter::press(Point position) {
    if (_pressed) cancel();
    DisplayObject* hit = _root.hitTest(position);
    hoverOver(hit);
    _pressed = true;
    _path.clear();
    for (DisplayObject* object = hit; object; object = object->parent()) _path.emplace(_path.begin(), object);
    _touch.position = _touch.start = position;
    deliver(TouchPhase::BEGAN, position);
}

void TouchRouter::move(Point position) {
    if (_pressed) {
        if (position != _touch.position) deliver(TouchPhase::MOVED, position);
        return;
    }
    step(TouchPhase::HOVER, position);
    hoverOver(_root.hitTest(position));
    Touch touch = _touch;
    touch.target = _hovered;
    if (_hovered) _hovered->bubble(DisplayObject::TOUCH, touch);
}

void TouchRouter::release(Point position) {
    if (std::exchange(_pressed, false)) deliver(TouchPhase::ENDED, position);
}

void TouchRouter::cancel() {
    if (std::exchange(_pressed, false)) deliver(TouchPhase::CANCELLED, _touch.position);
    hoverOver(nullptr);
}

void TouchRouter::scroll(Point position, Point notches) {
    if (DisplayObject* hit = _root.hitTest(position)) hit->bubble(DisplayObject::WHEEL, {position, notches});
}

void TouchRouter::step(TouchPhase phase, Point position) {
    _touch = {phase, position, _touch.position, phase == TouchPhase::HOVER ? position : _touch.start, clock().now()};
}

void TouchRouter::deliver(TouchPhase phase, Point position) {
    step(phase, position);
    Touch touch = _touch;
    while (!_path.empty() && !(_path.back() && _path.back()->isOnStage())) {
        const Weak<DisplayObject> gone = _path.back();
        _path.pop_back();
        Touch cancelled = touch;
        cancelled.phase = TouchPhase::CANCELLED;
        cancelled.target = gone;
        if (gone) gone->dispatch(DisplayObject::TOUCH, cancelled);
    }
    if (_path.empty()) return;
    touch.target = _path.back();
    touch.target->bubble(DisplayObject::TOUCH, touch);
}

void TouchRouter::hoverOver(DisplayObject* object) {
    Touch touch = _touch;
    touch.phase = TouchPhase::HOVER_ENDED;
    touch.target = std::exchange(_hovered, object);
    if (touch.target && touch.target != object) touch.target->bubble(DisplayObject::TOUCH, touch);
}

} // namespace fennimar
