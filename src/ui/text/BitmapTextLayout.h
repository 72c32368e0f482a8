#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Geometry.h"

namespace fennimar {

struct BitmapGlyph;
struct BitmapFontTextFormat;

/// The room that a bitmap-font text has, and what happens to a text that needs more.
struct BitmapTextRoom {
    double width = std::numeric_limits<double>::infinity();
    /// Word-wrapped text stops at the first glyph that would pass this.
    double height = std::numeric_limits<double>::infinity();
    bool wordWrap = false;
    /// When given, a single line that is too wide is cut short and ends in this.
    std::optional<std::string> truncationText{};

    bool operator==(const BitmapTextRoom&) const = default;
};

/// One glyph and the place of its top left corner.
struct CharLocation {
    const BitmapGlyph* glyph;
    double x;
    double y;
};

/// Where the glyphs of a bitmap-font text go.
struct BitmapTextLayout {
    /// The glyphs in reading order, grouped as they were placed: by line, or by word when left-aligned and wrapped.
    std::vector<std::vector<CharLocation>> runs;
    Size size;
    int numLines = 0;
    /// The width within which the lines were aligned.
    double alignedWidth = 0;
    /// When the height stopped the text: how far down the lines that remain must go to be centred.
    double cutOffsetY = 0;
};

BitmapTextLayout layOutBitmapText(std::string_view text, const BitmapFontTextFormat& format,
                                  const BitmapTextRoom& room);

/// The size of the whole text, neither truncated nor cut.
Size measureBitmapText(std::string_view text, const BitmapFontTextFormat& format, double width, bool wordWrap);

} // namespace fennimar
