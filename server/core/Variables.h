#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/core/Replies.h"

namespace fennimar::server {

/// A new value for a variable of a room or a user: `{"turnAt", 7}`, or `{"uSx_3", std::nullopt}` to delete it.
struct VariableChange {
    template <class Value>
    VariableChange(std::string name, const Value& value) : name(std::move(name)), value(field(value)) {}
    VariableChange(std::string name, std::nullopt_t) : name(std::move(name)) {}

    std::string name;
    std::optional<std::string> value;
};

/// One update; the client hears the names in this order.
using VariableChanges = std::vector<VariableChange>;

/// The named texts that the clients see on a room or a user.
class Variables {
public:
    /// Empty when there is no such variable.
    std::string text(std::string_view name) const;

    /// Stores the changes and gives them as they go on the wire.
    Json apply(const VariableChanges& changes);
    Json toJson() const;

private:
    std::map<std::string, std::string, std::less<>> _values;
};

} // namespace fennimar::server
