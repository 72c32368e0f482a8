#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "server/accounts/Account.h"

namespace fennimar::server {

class Database;
class Scheduler;

/// The accounts and what they own.
///
/// Chips on a table are the account's stake in that room. Moving them there, settling a hand and taking them back are
/// each one transaction, and stakes return to their accounts at start-up, so a server that is killed loses none.
/// What the ledger kept for the tables is taken up first.
class Accounts {
public:
    enum class Change { CHIPS, BULLION, EXPERIENCE, VIP, APPEARANCE };

    static constexpr double STARTING_CHIPS = 50'000;

    Accounts(Database& database, const Scheduler& scheduler) : _database(database), _scheduler(scheduler) {}

    /// For the start, before any table opens.
    void returnStakes();

    /// Takes the name, avatar, flag, chips, bullion, experience, social id and house mark.
    AccountId create(const Account& account);
    std::optional<Account> find(AccountId id) const;
    /// The account must exist.
    Account get(AccountId id) const { return find(id).value(); }
    std::vector<Account> all() const;

    double chips(AccountId id) const;
    void credit(AccountId id, double chips);
    /// False, and nothing is taken, unless the account has that many.
    [[nodiscard]] bool debit(AccountId id, double chips);

    /// False, and nothing moves, unless the account has that many.
    [[nodiscard]] bool takeToTable(AccountId id, int room, double chips);
    /// Adds to each stake what its player won, or lost, in a hand or a tournament.
    void settle(int room, const std::map<AccountId, double>& results);
    void returnFromTable(AccountId id, int room, double chips);
    /// The sum of the account's stakes.
    double chipsOnTables(AccountId id) const;

    void addBullion(AccountId id, double bullion);
    void addExperience(AccountId id, double points);
    /// Each time is added to what is left of the one before.
    void extendVip(AccountId id, int months, int days);

    void setName(AccountId id, std::string_view name);
    void setAvatar(AccountId id, int avatar);
    void setFlag(AccountId id, int flag);

    std::function<void(AccountId, Change)> onChange;

private:
    void addToStake(AccountId id, int room, double chips);
    void announce(AccountId id, Change change) const;

    Database& _database;
    const Scheduler& _scheduler;
};

} // namespace fennimar::server
