/*
 * Keeps a time for each account and name, read from the scheduler: record() overwrites it, while
 * claimOnce() leaves the first in place.
 */
#include "server/accounts/Claims.h"

#include "server/accounts/Database.h"
#include "server/core/Scheduler.h"

namespace fennimar::server {

std::optional<double> Claims::lastTime(AccountId account, std::string_view name) const {
    const auto row = _database.row("SELECT time FROM claims WHERE account = ? AND name = ?", account, name);
    return row ? std::optional(row->number(0)) : std::nullopt;
}

void Claims::record(AccountId account, std::string_view name) {
    _database.run("REPLACE INTO claims VALUES (?, ?, ?)", account, name, _scheduler.now());
}

// The test and the record are one statement: an ignored insert changes no row, which gives false.
bool Claims::claimOnce(AccountId account, std::string_view name) {
    return _database.run("INSERT OR IGNORE INTO claims VALUES (?, ?, ?)", account, name, _scheduler.now());
}

} // namespace fennimar::server
