/*
 * Lays out a text and draws it into one glyph batch. Both measure() and layout() go through
 * refreshLayout(), which gathers the text, format and room and lays out again only when one of
 * them differs from the last time. layout() then refills the batch if needed and shifts it for the
 * alignment. The format is chosen afresh from the owner's state each time, and a copy of it is
 * kept with the layout.
 */
#include "ui/text/BitmapFontTextRenderer.h"

#include <array>

#include "platform/core/Instances.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/GlyphBatch.h"

namespace fennimar {
namespace {

/// Of a glyph's own width and height.
constexpr double STROKE_THICKNESS = 0.1;
constexpr std::array<Point, 8> STROKE_DIRECTIONS{
    {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};

struct BuiltInFormat {
    SharedTextFormat format = std::make_shared<BitmapFontTextFormat>(BitmapFont::MINI, std::nullopt, 0x000000);
};

void shrinkToFit(BitmapFontTextFormat& format, std::string_view text, double width) {
    // A little is left over, so that rounding does not cut the last glyph off.
    const double factor = 0.99 * width / measureBitmapText(text, format, UNLIMITED, false).width;
    // Written so that a factor that is not a number (an empty text's width is 0) also returns.
    if (!(factor > 0 && factor < 1)) return; // NOLINT(readability-simplify-boolean-expr)
    format.size = factor * format.size.value_or(format.font->size());
    // Spacing has to shrink by the same factor, or the text would still be wider than planned.
    format.letterSpacing *= factor;
}

} // namespace

BitmapFontTextRenderer::BitmapFontTextRenderer(SharedTextFormat format)
    : _characterBatch(addChild(make<GlyphBatch>())), _textFormat(std::move(format)) {
    setTakesAllTouches(true);
}

void BitmapFontTextRenderer::setTextFormat(SharedTextFormat format) {
    _textFormat = std::move(format);
    invalidate(Invalid::STYLES);
}

SharedTextFormat BitmapFontTextRenderer::textFormatForState(ControlState state) const {
    const auto found = _textFormatForState.find(state);
    return found == _textFormatForState.end() ? nullptr : found->second;
}

void BitmapFontTextRenderer::setTextFormatForState(ControlState state, const SharedTextFormat& format) {
    // Setting null leaves an empty entry, which currentTextFormat() treats like a missing one.
    change(_textFormatForState[state], format, Invalid::STATE);
}

SharedTextFormat BitmapFontTextRenderer::currentTextFormat() const {
    using enum ControlState;
    // A format for the exact state wins over the general disabled and selected ones.
    if (const auto format = ownerState() ? textFormatForState(*ownerState()) : nullptr) return format;

    // Without an owner state, the renderer's own enabled flag decides.
    const ControlState state = ownerState().value_or(isEnabled() ? UP : DISABLED);
    const bool disabled = state == DISABLED || state == SELECTED_DISABLED;
    const bool selected = state == SELECTED || state == SELECTED_DOWN || state == SELECTED_DISABLED;
    // SELECTED_DISABLED tries the disabled format first, then the selected one, then the plain
    // one.
    if (disabled && _disabledTextFormat) return _disabledTextFormat;
    if (selected && _selectedTextFormat) return _selectedTextFormat;
    return _textFormat ? _textFormat : perRun<BuiltInFormat>().format;
}

void BitmapFontTextRenderer::setTextStroke(bool addStroke, Rgb colour, double radius) {
    change(_stroke, addStroke ? std::optional(Stroke{colour, radius}) : std::nullopt, Invalid::STYLES);
    // An outline is eight more copies of every glyph; kept as one picture, the text costs a frame a single quad.
    _characterBatch->setDrawnOnce(addStroke);
}

void BitmapFontTextRenderer::setPixelSnapping(bool snapping) {
    _characterBatch->setPixelSnapping(snapping);
}

void BitmapFontTextRenderer::setTextureSmoothing(bool smoothing) {
    _characterBatch->setSmoothing(smoothing);
}

Size BitmapFontTextRenderer::measureText() const {
    const Size needed =
        text() ? measureBitmapText(*text(), *currentTextFormat(), textRoom().width, wordWrap()) : Size{};
    return {explicitWidth().value_or(needed.width), explicitHeight().value_or(needed.height)};
}

Size BitmapFontTextRenderer::measure() {
    refreshLayout();
    return _layout.size;
}

void BitmapFontTextRenderer::layout() {
    // Usually cheap after measure(), but the room may have changed since, for instance through an
    // explicit size.
    refreshLayout();
    // The exchange stands first so that the flag is always cleared. The stroke is not part of
    // Input, so a new stroke redraws through STYLES alone.
    if (std::exchange(_isBatchStale, false) || isInvalid(Invalid::STYLES)) {
        _characterBatch->clear();
        for (const auto& run : _layout.runs) drawRun(*_characterBatch, run, _input->format);
    }
    _characterBatch->setPosition(batchPosition());
}

BitmapTextRoom BitmapFontTextRenderer::textRoom() const {
    BitmapTextRoom room{.width = explicitWidth().value_or(maxWidth()), .wordWrap = wordWrap()};
    // Height limits the text only when it wraps.
    if (wordWrap()) room.height = explicitHeight().value_or(maxHeight());
    if (_truncateToFit) room.truncationText = _truncationText;
    return room;
}

void BitmapFontTextRenderer::drawRun(GlyphBatch& batch, const std::vector<CharLocation>& run,
                                     const BitmapFontTextFormat& format) {
    const double scale = format.scale();
    for (const auto& [glyph, x, y] : run) {
        if (_stroke) {
            // With radius 2 and scale 1.5 the reach is 0.3, so a glyph 10 wide is shifted by 3
            // sideways. The copies are added before the glyph itself.
            const double reach = STROKE_THICKNESS * _stroke->radius * scale;
            for (const Point way : STROKE_DIRECTIONS) {
                batch.add(*glyph, x + way.x * reach * glyph->width, y + way.y * reach * glyph->height, scale,
                          _stroke->colour);
            }
        }
        batch.add(*glyph, x, y, scale, format.color);
    }
}

void BitmapFontTextRenderer::refreshLayout() {
    // The format is copied by value. An in-place change to the shared object therefore shows up in
    // the comparison below, and shrinking does not alter the format that other renderers use.
    Input input{text(), *currentTextFormat(), textRoom()};
    if (_shrinkToFit && input.text) shrinkToFit(input.format, *input.text, input.room.width);
    if (input == _input) return;
    _layout = input.text ? layOutBitmapText(*input.text, input.format, input.room) : BitmapTextLayout{};
    _input = std::move(input);
    // Measuring may refresh the layout without drawing, so the flag carries the need to redraw
    // over to layout().
    _isBatchStale = true;
}

Point BitmapFontTextRenderer::batchPosition() const {
    // Needs an earlier refreshLayout(), which fills _input.
    const BitmapFontTextFormat& format = _input->format;
    // The lines were aligned within the most room that there is, but the renderer is only as wide as the widest.
    const double unused = explicitWidth() ? 0 : _layout.alignedWidth - _layout.size.width;
    // Lines aligned within 300 whose widest is 120 leave 180 unused: centred text moves by -90 and
    // right-aligned text by -180.
    const double x = format.align == TextAlign::CENTER ? -unused / 2 : format.align == TextAlign::RIGHT ? -unused : 0;
    const double y = alignedOffset(format.verticalAlign, height(), _layout.numLines * format.lineStep());
    // Text taller than the renderer starts at the top instead of above it, whatever its vertical
    // alignment.
    return {x, std::max(y, 0.0) + _layout.cutOffsetY};
}

} // namespace fennimar
