#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fennimar {

/// Texts from outside, read by position. Nothing here throws: a missing field reads as empty, or 0.
class Fields {
public:
    Fields() = default;
    explicit Fields(std::vector<std::string> fields) : _fields(std::move(fields)) {}
    /// The pieces of `text`, empty ones kept; the empty text has none.
    Fields(std::string_view text, char separator);

    int size() const { return static_cast<int>(_fields.size()); }
    /// Tells a missing field from an empty one.
    bool has(int index) const;

    const std::string& text(int index) const;
    double number(int index) const;
    int integer(int index) const;
    /// True for "1" and "true".
    bool flag(int index) const;

    /// The items of a field that holds a list.
    Fields list(int index, char separator) const;
    /// The records of a field that holds several; empty records are left out.
    std::vector<Fields> records(int index, char betweenRecords = ';', char betweenFields = ':') const;

    const std::vector<std::string>& all() const { return _fields; }
    auto begin() const { return _fields.begin(); }
    auto end() const { return _fields.end(); }

private:
    std::vector<std::string> _fields;
};

/// A reply of the game server: field 0 names it, and its payload begins at field 2.
class Reply : public Fields {
public:
    using Fields::Fields;

    const std::string& name() const { return text(0); }
};

} // namespace fennimar
