#pragma once

#include <span>

#include "platform/display/Geometry.h"

namespace fennimar {

class DisplayObject;
class TexturePage;

/// One rectangle of what an object shows, in its own coordinates.
struct Patch {
    Rect area;
    /// Null for a plain colour.
    TexturePage* page = nullptr;
    /// The part of the page, in fractions of its size.
    Rect source;
    Rgb tint = 0xFFFFFF;
    /// Nothing of the page shows along its edges, so that a turned patch needs no fading there.
    bool isClearAtItsEdges = false;
};

/// How upright patches meet the screen's pixels.
enum class Snapping {
    /// Only a picture shown at its own size is moved onto them.
    AUTOMATIC,
    /// The patches move together, so that their spacing is kept.
    ORIGIN,
    EDGES,
};

struct Brush {
    Snapping snapping = Snapping::AUTOMATIC;
    bool smoothing = true;
    /// The patches are shapes of one colour, whose outlines can be kept sharp when they are enlarged.
    bool areGlyphs = false;
};

/// What a display object tells how it looks.
class Painter {
public:
    virtual void draw(std::span<const Patch> patches, Brush brush) = 0;
    virtual void drawChild(DisplayObject& child) = 0;

protected:
    ~Painter() = default;
};

} // namespace fennimar
