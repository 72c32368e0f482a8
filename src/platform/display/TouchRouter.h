#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/display/Touch.h"

namespace fennimar {

/// Turns what the one finger or mouse does, in stage coordinates, into the events of the objects under it.
///
/// A touch stays with the object that it began on. Should that leave the stage, it is told that the touch is cancelled,
/// and the rest goes to the nearest of its former ancestors, so that a list goes on scrolling when a row is recycled.
class TouchRouter {
public:
    explicit TouchRouter(DisplayObject& root) : _root(root) {}

    void press(Point position);
    /// Drags while pressed, and otherwise hovers.
    void move(Point position);
    void release(Point position);
    /// Ends a touch without its counting, and any hovering.
    void cancel();
    void scroll(Point position, Point notches);

    bool isPressed() const { return _pressed; }
    Point position() const { return _touch.position; }

private:
    void step(TouchPhase phase, Point position);
    void deliver(TouchPhase phase, Point position);
    void hoverOver(DisplayObject* object);

    DisplayObject& _root;
    Touch _touch;
    bool _pressed = false;
    /// From the root to the object that the touch began on.
    std::vector<Weak<DisplayObject>> _path;
    Weak<DisplayObject> _hovered;
};

} // namespace fennimar
