/*
 * Converts between texts and numbers through the locale-free `from_chars` and `to_chars`, with the
 * lenient readers built on the strict `parseNumber`.
 */
#include "platform/core/Numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/core/Text.h"

namespace fennimar {

std::optional<double> parseNumber(std::string_view text) {
    text = trim(text);
    // `from_chars` takes no leading plus. "+-5" keeps its plus and so is refused, not read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    double value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // "12px" stops short of the end, and "inf" parses but is not finite: both are refused.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int> parseLeadingInteger(std::string_view text) {
    text = trim(text);
    const std::size_t firstDigit = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
    // "-7px" is cut to "-7"; "px" leaves nothing, which is refused.
    const auto value = parseNumber(text.substr(0, text.find_first_not_of("0123456789", firstDigit)));
    if (!value) return std::nullopt;
    return toInteger(*value);
}

double toNumber(std::string_view text) {
    return parseNumber(text).value_or(0);
}

int toInteger(std::string_view text) {
    return toInteger(toNumber(text));
}

int toInteger(double value) {
    using Limits = std::numeric_limits<int>;
    // `clamp` would let not-a-number through, and casting that to `int` is undefined.
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

double roundHalfUp(double value) {
    // 2.5 becomes 3, but -2.5 becomes -2.
    return std::floor(value + 0.5);
}

std::string numberText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero too, which would otherwise be written "-0".
    if (value == 0) return "0";
    std::array<char, 400> digits{}; // The longest double takes 327 characters.
    const auto result = std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed);
    return {digits.begin(), result.ptr};
}

} // namespace fennimar
