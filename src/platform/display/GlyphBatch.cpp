/*
 * Collects glyphs and plain rectangles as patches that are painted together, and asks for a redraw
 * only when something changes. Both kinds enter through addPatch, which keeps the bounds the union
 * of the patches' areas until clear empties patches, textures and bounds together.
 */
#include "platform/display/GlyphBatch.h"

#include "platform/display/BitmapFont.h"

namespace fennimar {

GlyphBatch::GlyphBatch() {
    setTouchable(false);
}

void GlyphBatch::add(const BitmapGlyph& glyph, double x, double y, double scale, Rgb colour) {
    if (!glyph.texture || !glyph.texture->page()) return;
    // Only the last texture is compared, so a run of glyphs from one page holds a single
    // reference, while pages in the order A, B, A leave three.
    if (_textures.empty() || _textures.back()->page() != glyph.texture->page()) _textures.push_back(glyph.texture);
    addPatch(
        {{x, y, glyph.width * scale, glyph.height * scale}, glyph.texture->page(), glyph.texture->source(), colour});
}

void GlyphBatch::addRectangle(const Rect& area, Rgb colour) {
    addPatch({.area = area, .tint = colour});
}

void GlyphBatch::addPatch(const Patch& patch) {
    if (patch.area.isEmpty()) return;
    _bounds = _patches.empty() ? patch.area : _bounds.united(patch.area);
    _patches.push_back(patch);
    requestRedraw();
}

void GlyphBatch::clear() {
    if (!_patches.empty()) requestRedraw();
    _patches.clear();
    _textures.clear();
    _bounds = {};
}

void GlyphBatch::setPixelSnapping(bool snapping) {
    const Snapping wanted = snapping ? Snapping::ORIGIN : Snapping::AUTOMATIC;
    if (std::exchange(_brush.snapping, wanted) != wanted) requestRedraw();
}

void GlyphBatch::setSmoothing(bool smoothing) {
    if (std::exchange(_brush.smoothing, smoothing) != smoothing) requestRedraw();
}

} // namespace fennimar
