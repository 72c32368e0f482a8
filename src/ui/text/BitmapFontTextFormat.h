#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Ref.h"
#include "platform/devicetext/DeviceTextFormat.h"
#include "platform/kit/Alignment.h"

namespace fennimar {

class BitmapFont;

/// How a text looks in a bitmap font. Renderers share one format object, so a change to it reaches all of them.
struct BitmapFontTextFormat {
    Ref<BitmapFont> font;
    /// Without one, the font's own.
    std::optional<double> size;
    Rgb color;
    double letterSpacing;
    TextAlign align;
    VerticalAlign verticalAlign;
    double leading;
    bool isKerningEnabled = true;

    /// Throws `std::invalid_argument` when no bitmap font is registered under that name.
    explicit BitmapFontTextFormat(std::string_view fontName, std::optional<double> size = std::nullopt,
                                  Rgb color = 0xFFFFFF, double letterSpacing = 0, TextAlign align = TextAlign::LEFT,
                                  VerticalAlign verticalAlign = VerticalAlign::TOP, double leading = 0);

    std::string fontName() const;
    /// Whether the font can draw every character, line breaks aside.
    bool hasGlyphs(std::string_view text) const;
    /// From the font's own size to this one.
    double scale() const;
    /// From the top of one line to the top of the next.
    double lineStep() const;
    double baseline() const;

    bool operator==(const BitmapFontTextFormat&) const = default;
};

using SharedTextFormat = std::shared_ptr<BitmapFontTextFormat>;

constexpr bool isLineBreak(char32_t character) {
    return character == '\n' || character == '\r';
}

} // namespace fennimar
