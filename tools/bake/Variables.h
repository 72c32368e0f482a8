#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace fennimar::bake {

/// The values that a sheet's `{name}` and `{name-2}` stand for.
class Variables {
public:
    void set(const std::string& name, std::string value) { _values[name] = std::move(value); }
    bool has(const std::string& name) const { return _values.contains(name); }

    /// Replaces each `{…}` by a value, or by a sum of products of values and numbers. Throws on an unknown name.
    std::string substitute(std::string_view text) const;

    /// One copy of these variables for each row of a table whose first line names its "|"-separated columns.
    std::vector<Variables> withEachRow(std::string_view table) const;

private:
    const std::string& value(std::string_view name) const;
    double evaluate(std::string_view expression) const;

    std::map<std::string, std::string, std::less<>> _values;
};

} // namespace fennimar::bake
