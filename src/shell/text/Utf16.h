#pragma once

#include <string>
#include <string_view>

/// For the outside formats that are defined on 16-bit codes.
namespace fennimar {

std::u16string toUtf16(std::string_view text);
/// Half of a surrogate pair gives `REPLACEMENT_CHARACTER`.
std::string fromUtf16(std::u16string_view codes);

} // namespace fennimar
