/*
 * Converts between UTF-8 and UTF-16 by way of whole code points. Characters from 0x10000 up take
 * two 16-bit codes, a high half followed by a low half.
 */
#include "shell/text/Utf16.h"

#include "platform/core/Text.h"

namespace fennimar {

namespace {

constexpr char32_t FIRST_PAIRED = 0x10000;
constexpr char16_t HIGH_HALF = 0xD800;
constexpr char16_t LOW_HALF = 0xDC00;
constexpr int HALF_RANGE = 0x400;

bool isHalf(char16_t half, char16_t code) {
    return code >= half && code < half + HALF_RANGE;
}

} // namespace

std::u16string toUtf16(std::string_view text) {
    std::u16string codes;
    for (const char32_t character : decodeUtf8(text)) {
        if (character < FIRST_PAIRED) {
            codes += static_cast<char16_t>(character);
        } else {
            // For U+1F600 the offset is 0xF600: divided by 0x400 it gives 0x3D, with remainder
            // 0x200, so the pair is 0xD83D 0xDE00.
            codes += static_cast<char16_t>(HIGH_HALF + (character - FIRST_PAIRED) / HALF_RANGE);
            codes += static_cast<char16_t>(LOW_HALF + (character - FIRST_PAIRED) % HALF_RANGE);
        }
    }
    return codes;
}

std::string fromUtf16(std::u16string_view codes) {
    std::u32string characters;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const char16_t code = codes[i];
        // The size test comes before the look at the next code, so a high half at the very end
        // counts as unpaired. A full pair advances `i` once more, past its low half.
        if (isHalf(HIGH_HALF, code) && i + 1 < codes.size() && isHalf(LOW_HALF, codes[i + 1])) {
            characters +=
                static_cast<char32_t>(FIRST_PAIRED + (code - HIGH_HALF) * HALF_RANGE + (codes[++i] - LOW_HALF));
        } else {
            characters += isHalf(HIGH_HALF, code) || isHalf(LOW_HALF, code) ? REPLACEMENT_CHARACTER : char32_t{code};
        }
    }
    return encodeUtf8(characters);
}

} // namespace fennimar
