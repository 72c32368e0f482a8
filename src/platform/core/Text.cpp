/*
 * Treats text as UTF-8 bytes and does the character work by way of code points. `takeCharacter` is
 * the one decoder: decoding, counting and cutting all loop over it, and it shortens the view it is
 * given, so each loop ends when the view is empty. Case changes decode, map and encode again,
 * which also replaces broken bytes. Searching, splitting and percent escapes work on the bytes
 * directly.
 */
#include "platform/core/Text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include <fmt/format.h>

namespace fennimar {

namespace {

constexpr char32_t CASE_DISTANCE = 'a' - 'A';

bool isCapital(char32_t c) {
    // U+00D7, the multiplication sign, sits among the Latin-1 capitals but has no small form;
    // adding the distance would turn it into the division sign.
    return (c >= 'A' && c <= 'Z') || (c >= U'À' && c <= U'Þ' && c != U'×');
}

bool isScalarValue(char32_t c) {
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

bool isAlphanumeric(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::string mapCharacters(std::string_view text, char32_t (*change)(char32_t)) {
    std::u32string characters = decodeUtf8(text);
    std::ranges::transform(characters, characters.begin(), change);
    return encodeUtf8(characters);
}

// Both digits must be hexadecimal: in "%4G" the parser stops at "G", short of `end`, so the "%"
// counts as plain text.
std::optional<char> leadingEscape(std::string_view text) {
    if (text.size() < 3 || text[0] != '%') return std::nullopt;
    unsigned char byte = 0;
    const char* end = text.data() + 3;
    if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end) return std::nullopt;
    return static_cast<char>(byte);
}

} // namespace

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 for ever, so it skips the loop and the whole text
    // comes back as one piece.
    while (!separator.empty()) {
        const auto end = text.find(separator);
        if (end == std::string_view::npos) break;
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> split(std::string_view text, char separator) {
    return split(text, std::string_view(&separator, 1));
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

bool contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\n\v\f\r";
    // For a text of blanks alone the search gives `npos`, which is cut down to the size; below,
    // `npos + 1` wraps to 0 and the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

std::string replaceFirst(std::string_view text, std::string_view from, std::string_view to) {
    std::string result(text);
    if (const auto at = result.find(from); at != std::string::npos) result.replace(at, from.size(), to);
    return result;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` splits nothing, so the text comes back unchanged.
    return join(split(text, from), to);
}

std::string toLower(std::string_view text) {
    return mapCharacters(text, [](char32_t c) -> char32_t { return isCapital(c) ? c + CASE_DISTANCE : c; });
}

std::string toUpper(std::string_view text) {
    // Tests the character that a capital would have been: "a" (0x61) leads to "A" (0x41). Below
    // 0x20 the unsigned subtraction wraps to a huge value that is no capital.
    return mapCharacters(text,
                         [](char32_t c) -> char32_t { return isCapital(c - CASE_DISTANCE) ? c - CASE_DISTANCE : c; });
}

char32_t takeCharacter(std::string_view& text) {
    constexpr std::array<char32_t, 4> SMALLEST{0, 0x80, 0x800, 0x10000};

    const auto lead = static_cast<unsigned char>(text.front());
    // Goes before any check, so a broken sequence costs exactly one byte and every caller's loop
    // moves on.
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    const std::size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if (lead < 0xC0 || lead >= 0xF8 || text.size() < following) return REPLACEMENT_CHARACTER;
    // Keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or three following
    // bytes. C3 A9 gives 0x03, then 0x03 << 6 | 0x29 = 0xE9.
    char32_t character = lead & (0x3F >> following);
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80) return REPLACEMENT_CHARACTER;
        character = character << 6 | (byte & 0x3F);
    }
    // Refuses characters written in more bytes than they need, such as C0 80 for 0, as well as
    // surrogates and values past 0x10FFFF.
    if (character < SMALLEST[following] || !isScalarValue(character)) return REPLACEMENT_CHARACTER;
    text.remove_prefix(following);
    return character;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += takeCharacter(text);
    return characters;
}

std::string encodeUtf8(char32_t character) {
    constexpr std::array<char32_t, 4> LEAD{0, 0xC0, 0xE0, 0xF0};

    if (!isScalarValue(character)) character = REPLACEMENT_CHARACTER;
    int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // The lead byte takes the topmost bits and the loop adds six at a time: U+20AC has two
    // following bytes and becomes E2 82 AC.
    std::string bytes(1, static_cast<char>(LEAD[following] | character >> 6 * following));
    while (following-- > 0) bytes += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
    return bytes;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) text += encodeUtf8(character);
    return text;
}

std::string validUtf8(std::string_view text) {
    return encodeUtf8(decodeUtf8(text));
}

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) takeCharacter(text);
    return count;
}

std::string_view firstCharacters(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) takeCharacter(rest);
    // What was consumed is the difference of the sizes. The result views the caller's bytes and
    // must not outlive them.
    return text.substr(0, text.size() - rest.size());
}

std::string percentEncode(std::string_view text, std::string_view safe) {
    std::string encoded;
    for (const char c : text) {
        if (isAlphanumeric(c) || safe.find(c) != std::string_view::npos) {
            encoded += c;
        } else {
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

std::string percentDecode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        const auto escaped = leadingEscape(text);
        // Decoded bytes are not scanned again, so "%2541" gives "%41" and not "A".
        decoded += escaped.value_or(text.front());
        text.remove_prefix(escaped ? 3 : 1);
    }
    return decoded;
}

} // namespace fennimar
