#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace fennimar {

/// A JSON value, and the one lenient reader: what is missing or of another kind reads as null, empty or 0, and numbers
/// and texts are taken for each other.
///
///     const Json params = Json::object({{"seat", 0}, {"name", name}});
///     const double cash = Json::read(answer)["user"]["cash"].number();
class Json {
public:
    using Array = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;

    Json() = default;
    Json(std::nullptr_t) {}
    template <std::same_as<bool> Bool>
    Json(Bool value) : _value(value) {}
    template <class Number>
    requires(std::is_arithmetic_v<Number> && !std::same_as<Number, bool>) Json(Number value)
        : _value(static_cast<double>(value)) {}
    Json(const char* text) : _value(std::string(text)) {}
    Json(std::string_view text) : _value(std::string(text)) {}
    Json(std::string text) : _value(std::move(text)) {}
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other);
    Json& operator=(Json&& other) noexcept;
    ~Json();

    static Json array(Array items = {});
    static Json object(Members members = {});

    /// Nothing for a text that is not JSON, or is nested absurdly deep.
    static std::optional<Json> parse(std::string_view text);
    /// Null for a text that is not JSON.
    static Json read(std::string_view text);
    /// On one line unless an indent is given. Whole numbers are written without a fraction.
    std::string dump(int indent = -1) const;

    bool isNull() const { return std::holds_alternative<std::monostate>(_value); }
    bool isBool() const { return std::holds_alternative<bool>(_value); }
    bool isNumber() const { return std::holds_alternative<double>(_value); }
    bool isText() const { return std::holds_alternative<std::string>(_value); }
    bool isArray() const { return std::holds_alternative<Array>(_value); }
    bool isObject() const { return std::holds_alternative<Members>(_value); }

    std::string text() const;
    double number(double otherwise = 0) const;
    int integer(int otherwise = 0) const;
    /// True for true, "true" and any number but 0.
    bool flag() const;

    /// Whether there is such a member and it is not null.
    bool has(std::string_view name) const { return !(*this)[name].isNull(); }
    const Json& operator[](std::string_view name) const;
    const Json& at(int index) const;
    const Array& items() const;
    const Members& members() const;

    /// A value that is no object, or no array, first becomes an empty one.
    Json& set(std::string_view name, Json value);
    Json& push(Json item);
    void erase(std::string_view name);

    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, double, std::string, Array, Members> _value;
};

} // namespace fennimar
