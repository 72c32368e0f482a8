/*
 * Resolves a registered bitmap font by name and converts its metrics to the requested size. The
 * metric methods dereference the font, so they need it to be set; fontName() and hasGlyphs() also
 * accept a format without one.
 */
#include "ui/text/BitmapFontTextFormat.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Text.h"
#include "platform/display/BitmapFont.h"

namespace fennimar {

BitmapFontTextFormat::BitmapFontTextFormat(std::string_view fontName, std::optional<double> size, Rgb color,
                                           double letterSpacing, TextAlign align, VerticalAlign verticalAlign,
                                           double leading)
    : font(BitmapFont::find(fontName)),
      size(size),
      color(color),
      letterSpacing(letterSpacing),
      align(align),
      verticalAlign(verticalAlign),
      leading(leading) {
    if (font) return;
    throw std::invalid_argument(
        "BitmapFontTextFormat font must be a BitmapFont instance or a String representing the "
        "name of a registered bitmap font.");
}

std::string BitmapFontTextFormat::fontName() const {
    return font ? font->name() : "";
}

bool BitmapFontTextFormat::hasGlyphs(std::string_view text) const {
    // An empty text passes as long as there is a font.
    return font && std::ranges::all_of(decodeUtf8(text), [this](char32_t character) {
               return isLineBreak(character) || font->glyph(character);
           });
}

double BitmapFontTextFormat::scale() const {
    return size ? *size / font->size() : 1;
}

double BitmapFontTextFormat::lineStep() const {
    // Leading is not scaled: a font of size 16 and line height 20, drawn at 32 with leading 4,
    // steps by 44.
    return font->lineHeight() * scale() + leading;
}

double BitmapFontTextFormat::baseline() const {
    // A font that states no baseline uses its full line height.
    return font->baseline().value_or(font->lineHeight()) * scale();
}

} // namespace fennimar
