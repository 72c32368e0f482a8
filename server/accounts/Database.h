#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/core/Fields.h"

struct sqlite3;
struct sqlite3_stmt;

namespace fennimar::server {

/// A statement that is fixed when the program is compiled, so that nothing from outside can become part of one.
struct Sql {
    consteval Sql(const char* text) : text(text) {}

    std::string_view text;
};

/// The SQLite database. Rows are read by position, and a failure throws `std::runtime_error`.
class Database {
public:
    /// Opens or makes the file; the empty path gives a database in memory.
    explicit Database(const std::filesystem::path& file);

    template <class... Arguments>
    std::vector<Fields> rows(Sql sql, const Arguments&... arguments) {
        return execute(sql, {bindable(arguments)...});
    }

    template <class... Arguments>
    std::optional<Fields> row(Sql sql, const Arguments&... arguments) {
        auto found = rows(sql, arguments...);
        return found.empty() ? std::nullopt : std::optional(std::move(found.front()));
    }

    /// The first value of the first row, or 0.
    template <class... Arguments>
    double number(Sql sql, const Arguments&... arguments) {
        return row(sql, arguments...).value_or(Fields()).number(0);
    }

    /// Whether the statement changed any row.
    template <class... Arguments>
    bool run(Sql sql, const Arguments&... arguments) {
        rows(sql, arguments...);
        return changedRows() > 0;
    }

    /// Keeps all of the work, or none of it if it throws. Transactions may be nested.
    void transaction(const std::function<void()>& work);

private:
    using Value = std::variant<double, std::string_view>;

    struct Closer {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    template <class Argument>
    static Value bindable(const Argument& argument) {
        if constexpr (std::is_arithmetic_v<Argument> || std::is_enum_v<Argument>) {
            return static_cast<double>(argument);
        } else {
            return std::string_view(argument);
        }
    }

    std::vector<Fields> execute(Sql sql, std::initializer_list<Value> values);
    sqlite3_stmt* prepared(Sql sql);
    int changedRows() const;
    [[noreturn]] void fail() const;

    std::unique_ptr<sqlite3, Closer> _database;
    std::map<std::string_view, std::unique_ptr<sqlite3_stmt, Closer>> _statements;
};

} // namespace fennimar::server
