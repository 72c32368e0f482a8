#pragma once

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <variant>

#include "platform/kit/lists/ItemFunction.h"

namespace fennimar {

/// What a row is sorted by: a number, by its value, or a text, by its character codes.
class SortKey {
public:
    SortKey() = default;
    /// What is not a number comes first.
    SortKey(double number) : _value(std::isnan(number) ? -std::numeric_limits<double>::infinity() : number) {}
    SortKey(std::string text) : _value(std::move(text)) {}

    bool operator<(const SortKey& other) const { return _value < other._value; }

private:
    std::variant<double, std::string> _value;
};

/// One column of a data grid.
///
///     HeaderData{"MIN", 0.115 * width, "minBuyIn", &HoldEmRoomData::minBuyIn}
struct HeaderData {
    std::string label;
    /// Without one, the column shares what the others leave.
    std::optional<double> width;
    /// Tells the columns apart, and names the header's button.
    std::string name;
    /// Amounts and ids give their numbers, not the texts that show them. Without a key the column sorts nothing.
    ItemFunction<SortKey> sortKey;
};

} // namespace fennimar
