/*
 * Builds a one-line input from an editor, a prompt and two backgrounds. `commit` chooses the
 * format and whether the prompt shows, and `layout` gives prompt and editor the same area, so that
 * typed text appears where the prompt stood.
 */
#include "platform/kit/text/TextInput.h"

#include <algorithm>

#include "platform/display/Stage.h"

namespace fennimar {

TextInput::TextInput(std::string_view styleName)
    : _editor(addChild(make<TextFieldTextEditor>(*this, TextDocument::Lines::ONE))) {
    setStyleName(styleName);
    setTakesAllTouches(true);
    listen(*this, TOUCH, &TextInput::onTouch);
}

void TextInput::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    if (!enabled) clearFocus();
}

void TextInput::commit() {
    _editor->setTextFormat(isEnabled() ? _format.value : _disabledFormat.value.value_or(_format.value));
    _prompt.commit();
    if (TextRenderer* prompt = _prompt.shown()) prompt->setVisible(text().empty() && !hasFocus());
}

Size TextInput::measure() {
    // An empty line, so that the box does not grow when a taller script is typed.
    const double lineHeight = DeviceTextLayout({}, _format.value, stage().contentScale()).firstLineHeight();
    const Size prompt = _prompt.measure(room());
    const Size content = padded({prompt.width, std::max(prompt.height, lineHeight)});
    const Size skin = _background.naturalSize();
    // The larger wins in each direction: a line of 24 with 5 of padding above and below needs 34,
    // so a skin 40 high makes the input 40 high.
    return {std::max(content.width, skin.width), std::max(content.height, skin.height)};
}

void TextInput::layout() {
    // Without a disabled skin, a disabled input keeps its ordinary one.
    const bool looksDisabled = !isEnabled() && _disabledBackground.get();
    (looksDisabled ? _background : _disabledBackground).hide();
    (looksDisabled ? _disabledBackground : _background).fill(localBounds());

    const Rect area = innerArea();
    _prompt.fill(area);
    _editor->setPosition(area.x, area.y);
    _editor->setSize(area.size());
    // Brings the text and caret in line with the new size within this same pass.
    _editor->validate();
}

void TextInput::onTouch(const Touch& touch) {
    _editor->setHovered(isEnabled() && touch.phase != TouchPhase::HOVER_ENDED);
    if (touch.phase == TouchPhase::BEGAN) _editor->tap(touch);
    if (touch.phase == TouchPhase::MOVED) _editor->extendSelection(touch);
}

} // namespace fennimar
