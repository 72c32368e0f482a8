#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fennimar {

/// Named texts in their order, as a form post, a form-encoded answer or an address's query carries them.
class Form {
public:
    using Field = std::pair<std::string, std::string>;

    Form() = default;
    Form(std::initializer_list<Field> fields) : _fields(fields) {}

    static Form decode(std::string_view encoded);
    std::string encode() const;

    bool has(std::string_view name) const;
    /// Empty when there is no such field.
    std::string text(std::string_view name) const;
    void set(std::string_view name, std::string value);

    const std::vector<Field>& fields() const { return _fields; }

private:
    std::vector<Field> _fields;
};

} // namespace fennimar
