/*
 * Combines a text with a repeating key by XOR, so a second call with the same key restores the
 * text.
 */
#include "shell/text/CipherUtil.h"

#include "shell/text/Utf16.h"

namespace fennimar::CipherUtil {

std::string xorCipher(std::string_view key, std::string_view text) {
    if (key.empty()) return std::string(text);
    std::u16string codes = toUtf16(text);
    // The key starts over at its end. 'A' (0x41) with key 'k' (0x6B) gives '*' (0x2A), and '*'
    // with 'k' gives 'A' again. The cast keeps a key byte from being sign-extended, so only the
    // low byte of a code changes and surrogates remain surrogates.
    for (std::size_t i = 0; i < codes.size(); ++i) codes[i] ^= static_cast<unsigned char>(key[i % key.size()]);
    return fromUtf16(codes);
}

} // namespace fennimar::CipherUtil
