#include "server/accounts/Database.h"

#include <stdexcept>

#include <fmt/core.h>
#include <sqlite3.h>

#include "platform/core/Numbers.h"
#include "server/accounts/Schema.h"
#include "server/core/Failures.h"

namespace fennimar::server {
namespace {

/// Only for opening, when there is nobody to keep waiting yet; afterwards a busy database fails at once.
constexpr int OPENING_BUSY_TIMEOUT_MS = 2000;

Fields readRow(sqlite3_stmt* statement) {
    std::vector<std::string> row(sqlite3_column_count(statement));
    for (int column = 0; column < countOf(row); ++column) {
        // SQLite's own text for a real number keeps only fifteen digits.
        if (sqlite3_column_type(statement, column) == SQLITE_FLOAT) {
            row[column] = numberText(sqlite3_column_double(statement, column));
        } else if (const auto* text = sqlite3_column_text(statement, column)) {
            row[column].assign(text, text + sqlite3_column_bytes(statement, column));
        }
    }
    return Fields(std::move(row));
}

} // namespace

void statementTakesAnotherNumberOfValues() {}

void Database::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

void Database::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::filesystem::path& file) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &opened);
    _database.reset(opened);
    if (result != SQLITE_OK) fail();
    sqlite3_busy_timeout(opened, OPENING_BUSY_TIMEOUT_MS);
    if (sqlite3_exec(opened, SCHEMA, nullptr, nullptr, nullptr) != SQLITE_OK) fail();
    sqlite3_busy_timeout(opened, 0);
}

void Database::transaction(const std::function<void()>& work) {
    // Whatever an earlier failure left open is abandoned, so that this work cannot nest in it and never be kept.
    if (_depth == 0 && sqlite3_get_autocommit(_database.get()) == 0) rollBack();
    run("SAVEPOINT work");
    ++_depth;
    try {
        work();
        if (_depth == 1) injectFault("keeping the work");
        run("RELEASE work");
    } catch (...) {
        rollBack();
        std::erase_if(_whenKept, [this](const auto& task) { return task.first >= _depth; });
        if (--_depth == 0) runAfterwards();
        throw;
    }
    if (--_depth > 0) return;
    for (auto& [depth, task] : std::exchange(_whenKept, {})) survive(task);
    runAfterwards();
}

void Database::afterwards(std::function<void()> task) {
    if (_depth == 0) {
        survive(task);
    } else {
        _afterwards.push_back(std::move(task));
    }
}

void Database::runAfterwards() {
    // A task may open transactions of its own, and ask for more.
    while (!_afterwards.empty()) {
        for (auto& task : std::exchange(_afterwards, {})) survive(task);
    }
}

void Database::whenKept(std::function<void()> task) {
    if (_depth == 0) {
        survive(task);
    } else {
        _whenKept.emplace_back(_depth, std::move(task));
    }
}

void Database::rollBack() {
    sqlite3* database = _database.get();
    // A failed commit may have rolled everything back already, or left the transaction open.
    if (_depth <= 1) {
        if (sqlite3_get_autocommit(database) == 0) sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
    } else {
        sqlite3_exec(database, "ROLLBACK TO work; RELEASE work", nullptr, nullptr, nullptr);
    }
}

std::vector<Fields> Database::execute(std::string_view sql, std::initializer_list<Value> values) {
    // SQLite answers some failures by undoing the whole transaction; the rest of its work must not be kept alone.
    if (_depth > 0 && sqlite3_get_autocommit(_database.get()) != 0) {
        throw std::runtime_error("The database failed: the transaction was undone");
    }
    sqlite3_stmt* statement = prepared(sql);
    bind(statement, values);
    if (sqlite3_stmt_readonly(statement) == 0) injectFault(sql);

    std::vector<Fields> rows;
    while (sqlite3_step(statement) == SQLITE_ROW) rows.push_back(readRow(statement));
    const int result = sqlite3_reset(statement);
    // No value outlives the call, so that no later call can read text that is gone.
    sqlite3_clear_bindings(statement);
    if (result != SQLITE_OK) fail();
    return rows;
}

void Database::bind(sqlite3_stmt* statement, std::initializer_list<Value> values) {
    if (sqlite3_bind_parameter_count(statement) != countOf(values)) {
        throw std::logic_error(fmt::format("The statement takes {} values, not {}: {}",
                                           sqlite3_bind_parameter_count(statement), values.size(),
                                           sqlite3_sql(statement)));
    }
    int position = 0;
    for (const Value& value : values) {
        const auto* text = std::get_if<std::string_view>(&value);
        const int result = text ? sqlite3_bind_text(statement, ++position, text->empty() ? "" : text->data(),
                                                    countOf(*text), SQLITE_STATIC)
                                : sqlite3_bind_double(statement, ++position, std::get<double>(value));
        if (result != SQLITE_OK) {
            sqlite3_clear_bindings(statement);
            fail();
        }
    }
}

sqlite3_stmt* Database::prepared(std::string_view sql) {
    auto& statement = _statements[sql];
    if (!statement) {
        sqlite3_stmt* made = nullptr;
        if (sqlite3_prepare_v2(_database.get(), sql.data(), countOf(sql), &made, nullptr) != SQLITE_OK) fail();
        statement.reset(made);
    }
    return statement.get();
}

void Database::injectFault(std::string_view step) const {
    if (failsWrite && failsWrite()) {
        throw std::runtime_error(fmt::format("The database failed: database or disk is full ({})", step));
    }
}

int Database::changedRows() const {
    return sqlite3_changes(_database.get());
}

void Database::fail() const {
    throw std::runtime_error(fmt::format("The database failed: {}", sqlite3_errmsg(_database.get())));
}

} // namespace fennimar::server
