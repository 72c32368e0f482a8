/*
 * Places a text editor inside a scroll container, hands it finished taps and scrolls to keep its
 * caret in view.
 */
#include "platform/kit/text/TextArea.h"

namespace fennimar {

TextArea::TextArea() : _editor(make<TextFieldTextEditor>(*this, TextDocument::Lines::MANY)) {
    setScrolled(_editor);
    listen(*this, TOUCH, &TextArea::onTextTouch);
    listen(*this, TextFieldTextEditor::CARET_MOVED, &TextArea::revealCaret);
}

void TextArea::setEnabled(bool enabled) {
    ScrollContainer::setEnabled(enabled);
    if (!enabled) clearFocus();
}

void TextArea::layout() {
    ScrollContainer::layout();
    // The position and the view are settled by the base layout, so the editor learns its visible
    // rows only now.
    _editor->setRowsInView(scrollPosition(), viewPort().height);
    _editor->validate();
}

void TextArea::onTextTouch(const Touch& touch) {
    const bool onText = isEnabled() && !(scrollBar() && scrollBar()->contains(touch.target));
    _editor->setHovered(onText && touch.phase != TouchPhase::HOVER_ENDED);
    if (touch.phase == TouchPhase::BEGAN) _touchedAt = scrollPosition();
    if (!onText || _touchedAt != scrollPosition()) _touchedAt.reset();
    // A touch counts as a tap only if the text has not scrolled since it began.
    if (touch.phase == TouchPhase::ENDED && std::exchange(_touchedAt, std::nullopt)) _editor->tap(touch);
}

void TextArea::revealCaret() {
    // The caret's bounds are read before reveal validates, so they need an up-to-date layout
    // first.
    validate();
    reveal(_editor->caretBounds().inset(0, -_editor->padding().bottom));
}

} // namespace fennimar
