#pragma once

#include <optional>
#include <string_view>

#include "server/accounts/Account.h"

namespace fennimar::server {

class Database;
class Scheduler;

/// When each account last had a thing that it may have only once, or only so often.
class Claims {
public:
    Claims(Database& database, const Scheduler& scheduler) : _database(database), _scheduler(scheduler) {}

    /// Nothing if it never has.
    std::optional<double> lastTime(AccountId account, std::string_view name) const;
    void record(AccountId account, std::string_view name);
    /// Records the claim and gives true, unless it was made before.
    bool claimOnce(AccountId account, std::string_view name);

private:
    Database& _database;
    const Scheduler& _scheduler;
};

} // namespace fennimar::server
