/*
 * Lifts the height limit from the room that the text is laid out in, and draws a line under each
 * run once the base class has drawn its glyphs.
 */
#include "ui/text/BitmapFontTextRendererUnderlined.h"

#include "platform/display/BitmapFont.h"
#include "platform/display/GlyphBatch.h"

namespace fennimar {
namespace {

constexpr double UNDERLINE_THICKNESS = 1;

} // namespace

BitmapTextRoom BitmapFontTextRendererUnderlined::textRoom() const {
    BitmapTextRoom room = BitmapFontTextRenderer::textRoom();
    room.height = UNLIMITED;
    return room;
}

void BitmapFontTextRendererUnderlined::drawRun(GlyphBatch& batch, const std::vector<CharLocation>& run,
                                               const BitmapFontTextFormat& format) {
    BitmapFontTextRenderer::drawRun(batch, run, format);
    // A run must hold at least one glyph. The underline ends at the last glyph's visible edge,
    // without its advance.
    const CharLocation& first = run.front();
    const double right = run.back().x + run.back().glyph->width * format.scale();
    const double top = first.y + format.baseline() + _underlineGap;
    batch.addRectangle({first.x, top, right - first.x, UNDERLINE_THICKNESS}, format.color);
}

} // namespace fennimar
