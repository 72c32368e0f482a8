/*
 * Gives the text part the built-in fallback from construction on, and at each layout lets the base
 * label place the text before it is aligned within the label.
 */
#include "ui/controls/FallbackLabel.h"

#include "ui/text/GlyphFallback.h"

namespace fennimar {

FallbackLabel::FallbackLabel(std::string_view styleName, const std::optional<std::string>& text)
    : Label(styleName, text) {
    setFallbackTextRendererFactory(makeBuiltInFallback);
}

void FallbackLabel::setFallbackTextRendererFactory(TextRendererFactory factory) {
    textPart().setFallbackFactory(std::move(factory), TextPart::Fallback::FOR_THIS_TEXT);
}

void FallbackLabel::layout() {
    Label::layout();
    alignFallbackInControl(textPart(), *this);
}

} // namespace fennimar
