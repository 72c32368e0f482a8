/*
 * Parses its text in commit, which also drops the old layout, and shows the result as a picture.
 * Measuring and laying out both go through layOutIn, which keeps one layout and makes it anew when
 * the width or the stage's scale differs. Links are looked up in that same layout, so there are
 * none before it exists.
 */
#include "ui/text/TextFieldTextRenderer.h"

#include "platform/devicetext/DeviceTextPicture.h"
#include "platform/devicetext/Markup.h"
#include "platform/display/Stage.h"
#include "ui/text/ForeignFonts.h"

namespace fennimar {
namespace {

/// Of the text's size: how far accents and swashes may reach out of the renderer.
constexpr double OVERHANG = 0.15;

} // namespace

TextFieldTextRenderer::TextFieldTextRenderer(const DeviceTextFormat& format)
    : _picture(addChild(make<DeviceTextPicture>())), _textFormat(format) {
    setTakesAllTouches(true);
}

void TextFieldTextRenderer::commit() {
    if (!isInvalid(Invalid::DATA | Invalid::STYLES)) return;
    const std::string source = text().value_or("");
    _shown = _isHTML ? parseMarkup(source) : StyledText{source};
    _layout.reset();
}

Size TextFieldTextRenderer::measure() {
    return text() ? layOutIn(explicitWidth().value_or(maxWidth())).bounds().size() : Size{};
}

void TextFieldTextRenderer::layout() {
    if (!text()) return _picture->clear();
    const DeviceTextLayout& laidOut = layOutIn(width());
    const double overhang = OVERHANG * _textFormat.size;
    // When all lines fit, the picture reaches below the ink by the overhang. Otherwise it ends
    // exactly at the last line that shows, so that nothing of the next one appears.
    const bool showsAll = isEquivalent(textHeight(), laidOut.bounds().bottom());
    const double bottom = showsAll ? laidOut.inkBounds().bottom() + overhang : textHeight();
    const double top = std::min(laidOut.inkBounds().y, 0.0) - overhang;
    _picture->show(laidOut, {-overhang, top, width() + 2 * overhang, bottom - top});
}

std::string TextFieldTextRenderer::linkAt(Point local) const {
    const auto index = _layout ? _layout->characterAt(local) : std::nullopt;
    return index ? _shown.linkAt(*index) : "";
}

const DeviceTextLayout& TextFieldTextRenderer::layOutIn(double width) {
    const double scale = stage().contentScale();
    if (!_layout || _layoutWidth != width || _layout->scale() != scale) {
        _layout = layOutWithForeignFonts(_shown, installedForeignFonts(), _textFormat, scale, {width, wordWrap()});
        _layoutWidth = width;
    }
    return *_layout;
}

} // namespace fennimar
