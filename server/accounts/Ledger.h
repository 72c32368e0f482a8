#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <vector>

#include "server/accounts/Account.h"
#include "server/accounts/Journal.h"
#include "server/core/Scheduler.h"

namespace fennimar::server {

class Accounts;
class Database;

/// Chips that a table has moved for a player, and shown them moved.
struct Movement {
    enum class Kind {
        /// Into or out of the stake, as a hand or a tournament came out.
        SETTLE,
        /// From the stake back to the account.
        RETURN,
    };

    Kind kind = Kind::SETTLE;
    AccountId account = 0;
    int room = 0;
    double chips = 0;
};

/// Writes of what has already happened at a table, such as the chips won in a hand or taken along on leaving, which
/// cannot be refused the way a request is. Each is tried at once; one that fails waits and is tried again from the
/// scheduler until the database takes it, and those that come later wait behind it, in order.
///
/// What waits is in the journal before `keep` returns, and so before any player is told of it. The next start takes
/// up whatever the journal holds before anything else, and each write is numbered in the database with its work, so
/// that none is kept twice.
class Ledger {
public:
    static constexpr double RETRY_SECONDS = 1;

    /// Takes up what the journal kept when the server last stopped; throws when the database cannot take it.
    Ledger(Database& database, Accounts& accounts, Scheduler& scheduler, const std::filesystem::path& journal);
    Ledger(const Ledger&) = delete;

    /// Within a transaction it waits for that one to end, so that a request that fails cannot take it along.
    void keep(std::vector<Movement> movements);
    /// The number of writes that wait.
    int waiting() const { return static_cast<int>(_waiting.size()); }
    /// Tries what waits, in order, until one fails.
    void catchUp();

private:
    struct Write {
        std::int64_t number = 0;
        std::vector<Movement> movements;
    };

    /// In one transaction with its number, unless the database has that number already.
    void apply(const Write& write);
    void await(Write write);

    Database& _database;
    Accounts& _accounts;
    Scheduler& _scheduler;
    Journal _journal;
    std::deque<Write> _waiting;
    std::int64_t _lastNumber = 0;
    Timer _retry;
};

} // namespace fennimar::server
