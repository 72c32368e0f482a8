/*
 * Gives the label part the built-in fallback from construction on, and at each layout lets the
 * base button place its content before the label is aligned within the button.
 */
#include "ui/controls/FallbackButton.h"

#include "ui/text/GlyphFallback.h"

namespace fennimar {

FallbackButton::FallbackButton(std::string_view styleName, const std::optional<std::string>& label)
    : Button(styleName, label) {
    setFallbackLabelFactory(makeBuiltInFallback);
}

void FallbackButton::setFallbackLabelFactory(TextRendererFactory factory) {
    labelPart().setFallbackFactory(std::move(factory), TextPart::Fallback::FROM_THEN_ON);
}

void FallbackButton::layout() {
    Button::layout();
    alignFallbackInControl(labelPart(), *this);
}

} // namespace fennimar
