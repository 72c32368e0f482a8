/*
 * Translates a key press into one change of a text document. A key that moves the caret is first
 * resolved to an index, using the document for words and selections and the layout for lines; the
 * caret then goes there, extending the selection if shift is held. Other keys erase, break the
 * line or, with control held, work as shortcuts. Nothing is kept between presses.
 */
#include "platform/kit/text/EditingKeys.h"

#include "platform/devicetext/DeviceTextLayout.h"
#include "platform/devicetext/TextBoundaries.h"
#include "platform/devicetext/TextDocument.h"
#include "platform/runtime/Runtime.h"

namespace fennimar {
namespace {

std::size_t stepBack(const TextDocument& document, bool byWord) {
    return boundaryBefore(document.text(), document.caret(),
                          byWord ? TextBoundary::WORD_START : TextBoundary::CHARACTER);
}

std::size_t stepOn(const TextDocument& document, bool byWord) {
    return boundaryAfter(document.text(), document.caret(), byWord ? TextBoundary::WORD_END : TextBoundary::CHARACTER);
}

std::size_t sideways(const KeyPress& press, const TextDocument& document, const DeviceTextLayout& layout) {
    const bool left = press.key == Key::LEFT;
    // Control is tested before the selection, so a step by word starts from the caret even when
    // text is selected. Without control or shift, an arrow goes to the selection's near end
    // instead of stepping past it.
    if (press.control) return left ? stepBack(document, true) : stepOn(document, true);
    if (document.hasSelection() && !press.shift) return left ? document.selectionBegin() : document.selectionEnd();
    return layout.caretBeside(document.caret(), left ? -1 : 1);
}

std::size_t vertically(double distance, const TextDocument& document, const DeviceTextLayout& layout) {
    const Point target = layout.caretBounds(document.caret()).centre() + Point{0, distance};
    if (target.y < 0) return 0;
    return target.y > layout.bounds().bottom() ? document.text().size() : layout.caretAt(target);
}

std::optional<std::size_t> destination(const KeyPress& press, const TextDocument& document,
                                       const DeviceTextLayout& layout, double pageHeight) {
    const double lineHeight = layout.caretBounds(document.caret()).height;
    switch (press.key) {
        case Key::LEFT:
        case Key::RIGHT: return sideways(press, document, layout);
        case Key::UP: return vertically(-lineHeight, document, layout);
        case Key::DOWN: return vertically(lineHeight, document, layout);
        case Key::PAGE_UP: return vertically(-pageHeight, document, layout);
        case Key::PAGE_DOWN: return vertically(pageHeight, document, layout);
        case Key::HOME: return press.control ? 0 : layout.lineStart(document.caret());
        case Key::END: return press.control ? document.text().size() : layout.lineEnd(document.caret());
        default: return std::nullopt;
    }
}

void applyShortcut(Key key, TextDocument& document) {
    if (key == Key::A) document.select(0, document.text().size());
    if (key == Key::V) document.insert(runtime().clipboardText());
    // Copying and cutting stop here when nothing is selected, so the clipboard keeps what it had.
    if (!document.hasSelection()) return;
    if (key == Key::C || key == Key::X) runtime().setClipboardText(document.selectedText());
    // Cutting erases only after the text has been copied above.
    if (key == Key::X) document.eraseTowards(document.caret());
}

} // namespace

void applyEditingKey(const KeyPress& press, TextDocument& document, const DeviceTextLayout& layout, double pageHeight) {
    // The result is an optional, so index 0 still counts as a move, and only an empty one passes
    // the key on to the branches below.
    if (const auto index = destination(press, document, layout, pageHeight)) {
        document.moveCaret(*index, press.shift);
    } else if (press.key == Key::BACKSPACE) {
        document.eraseTowards(stepBack(document, press.control));
    } else if (press.key == Key::DELETE) {
        document.eraseTowards(stepOn(document, press.control));
    } else if (press.key == Key::ENTER && document.isMultiline()) {
        document.insert("\n");
    } else if (press.control) {
        // Comes last, because control with an arrow or an erasing key has already been taken as a
        // step by word.
        applyShortcut(press.key, document);
    }
}

} // namespace fennimar
