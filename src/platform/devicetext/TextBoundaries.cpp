/*
 * Finds caret stops by letting Pango analyse the whole text, then searching the sorted byte
 * offsets for the neighbour of an index. The analysis is done anew on each call. Both searches are
 * strict: an index that is itself a boundary is not returned for itself.
 */
#include "platform/devicetext/TextBoundaries.h"

#include <algorithm>
#include <vector>

#include <pango/pango.h>

namespace fennimar {
namespace {

bool isBoundary(const PangoLogAttr& position, TextBoundary kind) {
    // A word edge counts only where a caret may stand, so never inside a character with its
    // accents.
    if (!position.is_cursor_position) return false;
    if (kind == TextBoundary::WORD_START) return position.is_word_start;
    if (kind == TextBoundary::WORD_END) return position.is_word_end;
    return true;
}

std::vector<std::size_t> boundaries(std::string_view text, TextBoundary kind) {
    const int length = static_cast<int>(text.size());
    // Without any boundaries the callers fall back to the start or the end of the text.
    if (text.empty() || !g_utf8_validate(text.data(), length, nullptr)) return {};

    // Pango wants one entry per character and one more for the end.
    std::vector<PangoLogAttr> positions(static_cast<std::size_t>(g_utf8_strlen(text.data(), length)) + 1);
    pango_get_log_attrs(text.data(), length, -1, pango_language_get_default(), positions.data(),
                        static_cast<int>(positions.size()));
    // The end is dropped, as boundaryAfter gives the text's size when it finds nothing further.
    positions.pop_back();

    std::vector<std::size_t> found;
    const char* character = text.data();
    for (const PangoLogAttr& position : positions) {
        if (isBoundary(position, kind)) found.push_back(static_cast<std::size_t>(character - text.data()));
        character = g_utf8_next_char(character);
    }
    return found;
}

} // namespace

std::size_t boundaryBefore(std::string_view text, std::size_t index, TextBoundary kind) {
    const auto found = boundaries(text, kind);
    // With word starts at 0 and 3 in "ab cd", index 3 gives 0 and index 4 gives 3.
    const auto next = std::ranges::lower_bound(found, index);
    return next == found.begin() ? 0 : *std::prev(next);
}

std::size_t boundaryAfter(std::string_view text, std::size_t index, TextBoundary kind) {
    const auto found = boundaries(text, kind);
    const auto next = std::ranges::upper_bound(found, index);
    return next == found.end() ? text.size() : *next;
}

} // namespace fennimar
