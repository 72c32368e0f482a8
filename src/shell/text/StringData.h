#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/Numbers.h"

namespace fennimar {

/// Every text that the application shows, by id.
class StringData {
public:
    StringData() = delete;

    /// The text with its first "%1", "%2"... replaced by the values, which are texts or numbers. An unknown id gives
    /// the empty text.
    ///
    ///     StringData::getString("SIT_OUT_HANDS_NOTIFICATION", 3, "S.")
    template <class... Values>
    static std::string getString(std::string_view id, const Values&... values) {
        return fill(id, {textOf(values)...});
    }

private:
    static std::string fill(std::string_view id, std::initializer_list<std::string> values);

    template <class Value>
    static std::string textOf(const Value& value) {
        if constexpr (std::is_arithmetic_v<Value>) {
            return numberText(static_cast<double>(value));
        } else {
            return std::string(value);
        }
    }
};

} // namespace fennimar
