#pragma once

#include "platform/display/Geometry.h"

namespace fennimar {

class DisplayObject;

enum class TouchPhase {
    /// The mouse moves over the target with no button down.
    HOVER,
    /// The mouse has moved off the target.
    HOVER_ENDED,
    BEGAN,
    MOVED,
    ENDED,
    /// The touch ends without counting: its target left the stage, or the application was interrupted.
    CANCELLED,
};

/// One step of the one finger or mouse. Its points are in stage coordinates.
struct Touch {
    TouchPhase phase = TouchPhase::HOVER;
    Point position;
    Point previous;
    /// Where it began.
    Point start;
    /// On the shared clock.
    double time = 0;
    /// The object that it began on, wherever it has moved since.
    DisplayObject* target = nullptr;

    Point positionIn(const DisplayObject& space) const;
    /// Whether a touch at this position would now hit the object or something in it.
    bool isOver(const DisplayObject& object) const;
};

/// A turn of the mouse wheel, in notches; positive scrolls down and to the right.
struct Wheel {
    Point position;
    Point notches;
};

} // namespace fennimar
