#pragma once

#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Painter.h"

namespace fennimar {

struct BitmapGlyph;
class Texture;

/// The glyphs and lines of a text as one display object, drawn in the order added. It takes no touches.
class GlyphBatch : public DisplayObject {
public:
    GlyphBatch();

    /// Puts the top left corner of the glyph's picture at (x, y). A glyph without one, a space, adds nothing.
    void add(const BitmapGlyph& glyph, double x, double y, double scale, Rgb colour);
    void addRectangle(const Rect& area, Rgb colour);
    void clear();
    const std::vector<Patch>& patches() const { return _patches; }

    /// Both are on at first.
    void setPixelSnapping(bool snapping);
    void setSmoothing(bool smoothing);

    Rect localBounds() const override { return _bounds; }
    void paint(Painter& painter) override { painter.draw(_patches, _brush); }

private:
    void addPatch(const Patch& patch);

    std::vector<Patch> _patches;
    /// Keeps the pages that the patches point at.
    std::vector<Ref<Texture>> _textures;
    Rect _bounds;
    Brush _brush{.snapping = Snapping::ORIGIN, .areGlyphs = true};
};

} // namespace fennimar
