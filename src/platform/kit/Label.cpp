/*
 * Passes each step of validation on to the text part, which gets the area within the padding,
 * while the background covers the whole bounds.
 */
#include "platform/kit/Label.h"

namespace fennimar {

Label::Label(std::string_view styleName, const std::optional<std::string>& text) {
    setStyleName(styleName);
    setText(text);
}

void Label::commit() {
    _text.commit();
}

Size Label::measure() {
    return padded(_text.measure(room()));
}

void Label::layout() {
    _background.fill(localBounds());
    _text.fill(innerArea());
}

} // namespace fennimar
