#pragma once

#include <string>
#include <string_view>

/// Keeps the banned-word list from casual eyes. It is no encryption.
namespace fennimar::CipherUtil {

/// Scrambles or descrambles a UTF-8 text, one 16-bit code at a time, with a repeating ASCII key. An empty key changes
/// nothing.
std::string xorCipher(std::string_view key, std::string_view text);

} // namespace fennimar::CipherUtil
