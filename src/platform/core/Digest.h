#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Digests, byte encodings and secure random numbers.
namespace fennimar {

/// In lower-case hexadecimal digits.
std::string md5Hex(std::string_view bytes);
std::string sha256Hex(std::string_view bytes);
/// HMAC-SHA-256 of the bytes under the key.
std::string hmacSha256Hex(std::string_view key, std::string_view bytes);
std::string toHex(std::string_view bytes);

std::string encodeBase64(std::string_view bytes);
/// Line breaks are allowed; nothing for a text that is not Base64.
std::optional<std::string> decodeBase64(std::string_view text);

/// Takes the same time wherever two secrets of one length differ.
bool secretsEqual(std::string_view a, std::string_view b);

/// From the system's secure source; they throw `std::runtime_error` when it fails.
std::string secureRandomBytes(std::size_t count);
std::uint64_t secureRandomBelow(std::uint64_t limit);

} // namespace fennimar
