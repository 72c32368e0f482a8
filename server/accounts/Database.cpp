#include "server/accounts/Database.h"

#include <stdexcept>

#include <fmt/core.h>
#include <sqlite3.h>

#include "platform/core/Numbers.h"
#include "server/accounts/Schema.h"

namespace fennimar::server {
namespace {

constexpr int BUSY_TIMEOUT_MS = 2000;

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
    sqlite3_busy_timeout(opened, BUSY_TIMEOUT_MS);
    if (sqlite3_exec(opened, SCHEMA, nullptr, nullptr, nullptr) != SQLITE_OK) fail();
}

void Database::transaction(const std::function<void()>& work) {
    run("SAVEPOINT work");
    try {
        work();
    } catch (...) {
        run("ROLLBACK TO work");
        run("RELEASE work");
        throw;
    }
    run("RELEASE work");
}

std::vector<Fields> Database::execute(Sql sql, std::initializer_list<Value> values) {
    sqlite3_stmt* statement = prepared(sql);
    int position = 0;
    for (const Value& value : values) {
        if (const auto* text = std::get_if<std::string_view>(&value)) {
            sqlite3_bind_text(statement, ++position, text->empty() ? "" : text->data(), countOf(*text), SQLITE_STATIC);
        } else {
            sqlite3_bind_double(statement, ++position, std::get<double>(value));
        }
    }

    std::vector<Fields> rows;
    while (sqlite3_step(statement) == SQLITE_ROW) rows.push_back(readRow(statement));
    if (sqlite3_reset(statement) != SQLITE_OK) fail();
    return rows;
}

sqlite3_stmt* Database::prepared(Sql sql) {
    auto& statement = _statements[sql.text];
    if (!statement) {
        sqlite3_stmt* made = nullptr;
        if (sqlite3_prepare_v2(_database.get(), sql.text.data(), countOf(sql.text), &made, nullptr) != SQLITE_OK)
            fail();
        statement.reset(made);
    }
    return statement.get();
}

int Database::changedRows() const {
    return sqlite3_changes(_database.get());
}

void Database::fail() const {
    throw std::runtime_error(fmt::format("The database failed: {}", sqlite3_errmsg(_database.get())));
}

} // namespace fennimar::server
