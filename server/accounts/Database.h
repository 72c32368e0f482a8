#pragma once

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/Fields.h"

struct sqlite3;
struct sqlite3_stmt;

namespace fennimar::server {

/// The number of values that a statement takes: its highest "?NNN", counting a bare "?" as one more than the last.
consteval std::size_t placeholdersIn(std::string_view text) {
    std::size_t highest = 0;
    char quote = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char character = text[at];
        if (quote != 0) {
            if (character == quote) quote = 0;
        } else if (character == '\'' || character == '"') {
            quote = character;
        } else if (character == '?') {
            std::size_t number = 0;
            for (; at + 1 < text.size() && text[at + 1] >= '0' && text[at + 1] <= '9'; ++at) {
                number = number * 10 + static_cast<std::size_t>(text[at + 1] - '0');
            }
            highest = number > 0 ? std::max(highest, number) : highest + 1;
        }
    }
    return highest;
}

/// Not constant, so that a statement given the wrong number of values stops the build here.
void statementTakesAnotherNumberOfValues();

/// A statement that is fixed when the program is compiled, so that nothing from outside can become part of one, and
/// that is given as many values as it has placeholders.
template <std::size_t VALUES>
struct Statement {
    consteval Statement(const char* text) : text(text) {
        if (placeholdersIn(this->text) != VALUES) statementTakesAnotherNumberOfValues();
    }

    std::string_view text;
};

/// The statement for these values.
template <class... Arguments>
using Sql = Statement<sizeof...(Arguments)>;

/// The SQLite database. Rows are read by position, and a failure throws `std::runtime_error`.
///
/// A database that another program holds fails at once rather than keep the server's one thread waiting.
class Database {
public:
    /// Opens or makes the file; the empty path gives a database in memory.
    explicit Database(const std::filesystem::path& file);

    template <class... Arguments>
    std::vector<Fields> rows(Sql<Arguments...> sql, const Arguments&... arguments) {
        return execute(sql.text, {bindable(arguments)...});
    }

    template <class... Arguments>
    std::optional<Fields> row(Sql<Arguments...> sql, const Arguments&... arguments) {
        auto found = rows(sql, arguments...);
        return found.empty() ? std::nullopt : std::optional(std::move(found.front()));
    }

    /// The first value of the first row, or 0.
    template <class... Arguments>
    double number(Sql<Arguments...> sql, const Arguments&... arguments) {
        return row(sql, arguments...).value_or(Fields()).number(0);
    }

    /// Whether the statement changed any row.
    template <class... Arguments>
    bool run(Sql<Arguments...> sql, const Arguments&... arguments) {
        rows(sql, arguments...);
        return changedRows() > 0;
    }

    /// Keeps all of the work, or none of it if it throws, and then throws too. Transactions may be nested; the
    /// outermost is kept only when it ends, and after a failure the next one starts clean.
    void transaction(const std::function<void()>& work);
    bool isInTransaction() const { return _depth > 0; }
    /// Runs the task once the present transaction is kept, or at once outside one; drops it when the work is undone.
    /// A task's failure is written to standard error.
    void whenKept(std::function<void()> task);
    /// Runs the task once the outermost transaction has ended, kept or undone, or at once outside one: for work of its
    /// own that must not nest in a request's. A task's failure is written to standard error.
    void afterwards(std::function<void()> task);

    /// For tests, as a full disk would: asked before each write, and before each outermost transaction is kept, and
    /// that fails when it answers true. Nothing asks it unless it is set.
    std::function<bool()> failsWrite;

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

    std::vector<Fields> execute(std::string_view sql, std::initializer_list<Value> values);
    void bind(sqlite3_stmt* statement, std::initializer_list<Value> values);
    sqlite3_stmt* prepared(std::string_view sql);
    void rollBack();
    void runAfterwards();
    void injectFault(std::string_view step) const;
    int changedRows() const;
    [[noreturn]] void fail() const;

    std::unique_ptr<sqlite3, Closer> _database;
    std::map<std::string_view, std::unique_ptr<sqlite3_stmt, Closer>> _statements;
    int _depth = 0;
    /// With the depth at which each was asked for.
    std::vector<std::pair<int, std::function<void()>>> _whenKept;
    std::vector<std::function<void()>> _afterwards;
};

} // namespace fennimar::server
