/*
 * Brings chip movements into the accounts, each write once and in the order of its number. `keep`
 * applies a write directly when it can; otherwise `await` puts it in the journal and in
 * `_waiting`. From there `catchUp` takes it, called at the end of the open transaction or by the
 * retry timer. The highest number applied is stored in the database and decides whether a write is
 * still to be done.
 */
#include "server/accounts/Ledger.h"

#include <iostream>
#include <stdexcept>

#include "platform/core/Fields.h"
#include "platform/core/Numbers.h"
#include "server/accounts/Accounts.h"
#include "server/accounts/Database.h"
#include "server/core/Failures.h"

namespace fennimar::server {
namespace {

/// A journal line: the number, then "kind:account:room:chips" for each movement.
std::string lineOf(std::int64_t number, const std::vector<Movement>& movements) {
    // Write 7 with one return of account 12 from room 3 begins "7 R:12:3:" and ends with the
    // chips.
    std::string line = std::to_string(number);
    for (const Movement& movement : movements) {
        line += ' ';
        line += movement.kind == Movement::Kind::RETURN ? 'R' : 'S';
        line += ':' + std::to_string(movement.account) + ':' + std::to_string(movement.room) + ':' +
                numberText(movement.chips);
    }
    return line;
}

std::vector<Movement> movementsIn(const Fields& pieces) {
    std::vector<Movement> movements;
    // Starts at 1, since piece 0 is the number of the write.
    for (int index = 1; index < pieces.size(); ++index) {
        const Fields movement(pieces.text(index), ':');
        movements.push_back({
            .kind = movement.text(0) == "R" ? Movement::Kind::RETURN : Movement::Kind::SETTLE,
            .account = movement.integer(1),
            .room = movement.integer(2),
            .chips = movement.number(3),
        });
    }
    return movements;
}

} // namespace

Ledger::Ledger(Database& database, Accounts& accounts, Scheduler& scheduler, const std::filesystem::path& journal)
    : _database(database), _accounts(accounts), _scheduler(scheduler), _journal(journal) {
    _lastNumber = static_cast<std::int64_t>(_database.number("SELECT coalesce(max(last), 0) FROM ledger"));
    for (const std::string& line : _journal.found()) {
        const Fields pieces(line, ' ');
        const Write write{static_cast<std::int64_t>(pieces.number(0)), movementsIn(pieces)};
        // Lines that the database has already are passed over: if it stands at 8 and the journal
        // holds 8 and 9, only 9 is applied.
        apply(write);
        _lastNumber = std::max(_lastNumber, write.number);
    }
    // Reached only when every line was applied; if one throws, the journal still holds them all
    // for the next start.
    _journal.clear();
}

void Ledger::keep(std::vector<Movement> movements) {
    Write write{++_lastNumber, std::move(movements)};
    // A write may not overtake those that wait: with its higher number stored, `apply` would take
    // the earlier ones for done and drop them.
    if (!_database.isInTransaction() && _waiting.empty() && survive([&] { apply(write); })) return;
    await(std::move(write));
}

void Ledger::await(Write write) {
    // Should even the journal fail, the write still waits in memory, as it did before there was one.
    survive([&] { _journal.add(lineOf(write.number, write.movements)); });
    _waiting.push_back(std::move(write));
    // One timer serves the whole queue, so a further write does not start another.
    if (_database.isInTransaction()) {
        _database.afterwards([this] { catchUp(); });
    } else if (!_retry.isPending()) {
        _retry = _scheduler.after(RETRY_SECONDS, [this] { catchUp(); });
    }
}

void Ledger::apply(const Write& write) {
    _database.transaction([&] {
        // Check, work and number share the transaction, so the chips and the number that vouches
        // for them are stored together or not at all.
        if (_database.number("SELECT coalesce(max(last), 0) FROM ledger") >= static_cast<double>(write.number)) return;
        for (const Movement& movement : write.movements) {
            if (movement.kind == Movement::Kind::RETURN) {
                _accounts.returnFromTable(movement.account, movement.room, movement.chips);
            } else {
                _accounts.settle(movement.room, {{movement.account, movement.chips}});
            }
        }
        _database.run("REPLACE INTO ledger (rowid, last) VALUES (1, ?)", static_cast<double>(write.number));
    });
}

void Ledger::catchUp() {
    // A call may come while the timer still runs, for instance from the end of a transaction.
    _retry.cancel();
    if (_database.isInTransaction()) return _database.afterwards([this] { catchUp(); });
    while (!_waiting.empty()) {
        // A write that fails stays at the front, and those behind it are not tried before it.
        if (!survive([this] { apply(_waiting.front()); })) {
            _retry = _scheduler.after(RETRY_SECONDS, [this] { catchUp(); });
            return;
        }
        _waiting.pop_front();
    }
    // Should this fail, the next start finds the old lines and skips them by their numbers.
    survive([this] { _journal.clear(); });
}

} // namespace fennimar::server
