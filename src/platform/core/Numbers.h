#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Reading, writing and rounding numbers the same way everywhere, whatever the locale.
namespace fennimar {

/// The finite decimal number that the whole text spells, blanks around it allowed.
std::optional<double> parseNumber(std::string_view text);
/// The whole number that the text begins with: 12 for "12px".
std::optional<int> parseLeadingInteger(std::string_view text);

/// 0 for a text that is no number.
double toNumber(std::string_view text);
int toInteger(std::string_view text);

/// Cuts off the fraction; what does not fit becomes the nearest `int`, and not-a-number 0.
int toInteger(double value);

/// floor(value + 0.5).
double roundHalfUp(double value);

/// The shortest text that reads back as the value, with no exponent: "1500", "0.25".
std::string numberText(double value);

/// Whether an index from outside may be used on the container.
template <class Container>
bool isIndexOf(int index, const Container& container) {
    return index >= 0 && static_cast<std::size_t>(index) < std::size(container);
}

/// The container's size, for arithmetic with signed indexes.
template <class Container>
int countOf(const Container& container) {
    return static_cast<int>(std::size(container));
}

} // namespace fennimar
