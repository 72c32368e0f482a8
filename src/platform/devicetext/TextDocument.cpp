/*
 * Holds an editor's text and applies the player's edits to it. Input passes through one cleaning
 * step, then, for typed text only, through the restriction and the length limit. Edits end in a
 * single replacement of the selection, which lies between the anchor and the caret in either order
 * and is empty when they meet. A composition is kept apart from the text and merged only into the
 * copy made for display.
 */
#include "platform/devicetext/TextDocument.h"

#include <utility>

#include "platform/core/Text.h"
#include "platform/devicetext/TextBoundaries.h"

namespace fennimar {

void TextDocument::setText(std::string_view text) {
    _text = encodeUtf8(cleaned(text));
    _composition.clear();
    moveCaret(_text.size());
}

void TextDocument::setRestriction(std::string_view restriction) {
    _restriction = decodeUtf8(restriction);
}

std::string TextDocument::selectedText() const {
    return _text.substr(selectionBegin(), selectionEnd() - selectionBegin());
}

void TextDocument::moveCaret(std::size_t index, bool extendSelection) {
    // Clamps to the length only; the caller must see to it that the index lies between characters.
    _caret = std::min(index, _text.size());
    if (!extendSelection) _anchor = _caret;
}

void TextDocument::select(std::size_t begin, std::size_t end) {
    moveCaret(begin);
    moveCaret(end, true);
}

void TextDocument::selectWordAt(std::size_t index) {
    // The search is strictly before its index, so one is added to let the first letter of a word
    // find its own word. In "ab cd", index 3 selects 3 to 5, and the space at 2 selects "ab".
    const std::size_t begin = boundaryBefore(_text, index + 1, TextBoundary::WORD_START);
    select(begin, boundaryAfter(_text, begin, TextBoundary::WORD_END));
}

void TextDocument::insert(std::string_view typed) {
    _composition.clear();
    std::u32string accepted = cleaned(typed);
    std::erase_if(accepted, [this](char32_t character) { return !allows(character); });
    if (_maxChars > 0) {
        // The selection is about to go, so it does not use up the limit. With a limit of 10 and 8
        // characters, 3 of them selected, 5 are kept and 5 may be added. The minimum stops the
        // subtraction from wrapping when setText has put in more than the limit.
        const std::size_t kept = characterCount(_text) - characterCount(selectedText());
        accepted = accepted.substr(0, _maxChars - std::min(kept, _maxChars));
    }
    // A refused key must not cost the player the selected text.
    if (!accepted.empty()) replaceSelection(encodeUtf8(accepted));
}

void TextDocument::eraseTowards(std::size_t index) {
    // Extending the selection to the index makes erasing work alike in both directions.
    if (!hasSelection()) moveCaret(index, true);
    replaceSelection("");
}

void TextDocument::setComposition(std::string_view composition) {
    _composition = encodeUtf8(cleaned(composition));
}

StyledText TextDocument::shownText() const {
    if (!isComposing()) return {_text};
    // Composing "xy" at caret 1 in "ab" shows "axyb", underlined from 1 to 3.
    return {std::string(_text).insert(_caret, _composition), {{_caret, shownCaret(), {.underline = true}}}};
}

/// Drops control characters and gives every kind of line break one form: a line feed, or a space on a single line.
std::u32string TextDocument::cleaned(std::string_view text) const {
    std::u32string result;
    char32_t previous = 0;
    for (const char32_t character : decodeUtf8(text)) {
        // A line feed right after a carriage return matches no branch below and is dropped, so the
        // pair gives one break.
        const bool afterReturn = std::exchange(previous, character) == '\r';
        if (character == '\r' || (character == '\n' && !afterReturn)) {
            result += isMultiline() ? U'\n' : U' ';
        } else if (character == '\t') {
            result += U' ';
        } else if (character >= ' ' && character != 0x7F) {
            result += character;
        }
    }
    return result;
}

bool TextDocument::allows(char32_t character) const {
    for (std::size_t i = 0; i < _restriction.size(); ++i) {
        const char32_t first = _restriction[i];
        // A dash makes a range only with a character on both sides; at the end of the restriction
        // it stands for itself. Moving the index on makes it point at the last character of the
        // range.
        if (i + 2 < _restriction.size() && _restriction[i + 1] == '-') i += 2;
        if (first <= character && character <= _restriction[i]) return true;
    }
    return _restriction.empty();
}

void TextDocument::replaceSelection(std::string_view replacement) {
    const std::size_t begin = selectionBegin();
    _text.replace(begin, selectionEnd() - begin, replacement);
    moveCaret(begin + replacement.size());
}

} // namespace fennimar
