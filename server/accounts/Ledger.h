#pragma once

#include <deque>
#include <functional>

#include "server/core/Scheduler.h"

namespace fennimar::server {

class Database;

/// Writes of what has already happened at a table, such as the chips won in a hand or taken along on leaving, which
/// cannot be refused the way a request is. Each is tried at once; one that fails waits in memory and is tried again
/// from the scheduler until the database takes it, and those that come later wait behind it, in order.
class Ledger {
public:
    static constexpr double RETRY_SECONDS = 1;

    Ledger(Database& database, Scheduler& scheduler) : _database(database), _scheduler(scheduler) {}
    Ledger(const Ledger&) = delete;

    /// The work must refer to nothing shorter-lived than the server. Within a transaction it waits for that one to
    /// end, so that a request that fails cannot take it along.
    void keep(std::function<void()> work);
    /// The number of writes that wait.
    int waiting() const { return static_cast<int>(_waiting.size()); }
    /// Tries what waits, in order, until one fails.
    void catchUp();

private:
    Database& _database;
    Scheduler& _scheduler;
    std::deque<std::function<void()>> _waiting;
    Timer _retry;
};

} // namespace fennimar::server
