#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Everyday operations on UTF-8 text. None of them cuts inside a character.
namespace fennimar {

inline constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

/// Keeps empty pieces, so the empty text gives one empty piece.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::vector<std::string> split(std::string_view text, char separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);

bool contains(std::string_view text, std::string_view piece);
std::string_view trim(std::string_view text);
std::string replaceFirst(std::string_view text, std::string_view from, std::string_view to);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Both change the letters of ASCII and Latin-1 only.
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);

/// Takes the first character off a text that is not empty. A byte that is not UTF-8 gives `REPLACEMENT_CHARACTER`.
char32_t takeCharacter(std::string_view& text);
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);
std::string encodeUtf8(char32_t character);
/// The text with `REPLACEMENT_CHARACTER` for whatever is not UTF-8.
std::string validUtf8(std::string_view text);

std::size_t characterCount(std::string_view text);
std::string_view firstCharacters(std::string_view text, std::size_t count);

/// Escapes every byte but letters, digits and those in `safe`.
std::string percentEncode(std::string_view text, std::string_view safe = "-_.~");
/// A "%" that begins no escape stays as it is, and so does "+".
std::string percentDecode(std::string_view text);

} // namespace fennimar
