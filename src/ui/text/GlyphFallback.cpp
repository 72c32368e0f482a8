/*
 * Makes the default device-font fallback and moves a fallback text vertically; a part that shows
 * its normal renderer is left as it is.
 */
#include "ui/text/GlyphFallback.h"

#include "style/TextFormat.h"
#include "ui/text/TextFieldTextRenderer.h"

namespace fennimar {

Ref<TextRenderer> makeBuiltInFallback() {
    return make<TextFieldTextRenderer>(TextFormat::DEVICE_FONT_BLACK_MEDIUM_BOLD);
}

void alignFallbackInControl(const TextPart& part, const Control& control) {
    auto* renderer = as<TextFieldTextRenderer>(part.shown());
    if (!renderer || !part.usesFallback()) return;
    const double top = part.verticalAlign() == VerticalAlign::BOTTOM ? 0 : control.padding().top;
    renderer->setY(top + alignedOffset(part.verticalAlign(), control.height(), renderer->textHeight()));
}

void alignFallbackInPlace(const TextPart& part) {
    auto* renderer = as<TextFieldTextRenderer>(part.shown());
    if (!renderer || !part.usesFallback()) return;
    // The offset is added to the present y, so y must come fresh from the layout: a second call
    // would add it again.
    renderer->setY(renderer->y() + alignedOffset(part.verticalAlign(), renderer->height(), renderer->textHeight()));
}

} // namespace fennimar
