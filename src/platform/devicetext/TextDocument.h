#pragma once

#include <string_view>

#include "platform/devicetext/StyledText.h"

namespace fennimar {

/// The text of an editor with its caret, its selection and the rules for what may be typed.
/// Indexes are bytes, and always lie between characters.
class TextDocument {
public:
    enum class Lines { ONE, MANY };

    explicit TextDocument(Lines lines) : _lines(lines) {}

    bool isMultiline() const { return _lines == Lines::MANY; }

    const std::string& text() const { return _text; }
    /// The restriction and the length limit bind only the player, not this.
    void setText(std::string_view text);

    /// The characters that may be typed, singly or in ranges, as in "A-Za-z0-9 ". Empty allows any.
    void setRestriction(std::string_view restriction);
    /// Counts characters, not bytes. 0 is no limit.
    void setMaxChars(std::size_t maxChars) { _maxChars = maxChars; }

    std::size_t caret() const { return _caret; }
    std::size_t selectionBegin() const { return std::min(_anchor, _caret); }
    std::size_t selectionEnd() const { return std::max(_anchor, _caret); }
    bool hasSelection() const { return _anchor != _caret; }
    std::string selectedText() const;

    void moveCaret(std::size_t index, bool extendSelection = false);
    void select(std::size_t begin, std::size_t end);
    void selectWordAt(std::size_t index);

    /// Puts as much of `typed` as the rules allow in place of the selection.
    void insert(std::string_view typed);
    /// Removes the selection or, when there is none, the text between the caret and `index`.
    void eraseTowards(std::size_t index);

    /// What an input method is still putting together. It shows at the caret but is not yet part of the text.
    void setComposition(std::string_view composition);
    bool isComposing() const { return !_composition.empty(); }
    /// The text with the composition, underlined, in its place.
    StyledText shownText() const;
    std::size_t shownCaret() const { return _caret + _composition.size(); }

private:
    std::u32string cleaned(std::string_view text) const;
    bool allows(char32_t character) const;
    void replaceSelection(std::string_view replacement);

    Lines _lines;
    std::string _text;
    std::string _composition;
    std::u32string _restriction;
    std::size_t _maxChars = 0;
    std::size_t _anchor = 0;
    std::size_t _caret = 0;
};

} // namespace fennimar
