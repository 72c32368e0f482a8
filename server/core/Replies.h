#pragma once

#include <concepts>
#include <functional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/Fields.h"
#include "platform/core/Json.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

/// Writing the fields of replies and the values of variables.
namespace fennimar::server {

/// Texts stay as they are, numbers take their shortest form and flags become "1" or "0".
template <class Value>
std::string field(const Value& value) {
    if constexpr (std::same_as<Value, Json>) {
        return value.dump();
    } else if constexpr (std::is_arithmetic_v<Value> || std::is_enum_v<Value>) {
        return numberText(static_cast<double>(value));
    } else {
        return std::string(value);
    }
}

/// `record(':', 7, "Ann", true)` is "7:Ann:1".
template <class... Values>
std::string record(char separator, const Values&... values) {
    return join({field(values)...}, std::string_view(&separator, 1));
}

/// Joins what `write` makes of each item.
template <class Items, class Write>
std::string listOf(const Items& items, char separator, Write write) {
    std::vector<std::string> pieces;
    if constexpr (std::ranges::sized_range<const Items>) pieces.reserve(std::ranges::size(items));
    for (const auto& item : items) pieces.push_back(field(std::invoke(write, item)));
    return join(pieces, std::string_view(&separator, 1));
}

template <class Items>
std::string listOf(const Items& items, char separator) {
    return listOf(items, separator, std::identity());
}

/// The values are fields 2 and up.
template <class... Values>
Reply reply(std::string_view name, const Values&... values) {
    return Reply(std::vector<std::string>{std::string(name), "-1", field(values)...});
}

} // namespace fennimar::server
