#pragma once

#include <string_view>

namespace fennimar {

/// Where a caret may stop in a text of any script. A `CHARACTER` is what a reader takes for one, accents included.
enum class TextBoundary { CHARACTER, WORD_START, WORD_END };

/// The nearest boundary before the byte at `index`, or the start of the text.
std::size_t boundaryBefore(std::string_view text, std::size_t index, TextBoundary kind);

/// The nearest boundary after the byte at `index`, or the end of the text.
std::size_t boundaryAfter(std::string_view text, std::size_t index, TextBoundary kind);

} // namespace fennimar
