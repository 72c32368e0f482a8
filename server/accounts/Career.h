#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/accounts/Account.h"
#include "server/poker/HandValue.h"

namespace fennimar::server {

class Accounts;
class Database;
class Scheduler;
class User;
class World;
struct Award;

/// How a hand went for one of those who were dealt in.
struct HandOutcome {
    poker::HoleCards hole;
    /// The hand that the player ended with; nothing after a fold, or when no flop was dealt.
    std::optional<poker::HandValue> value;
    /// All that the player took from the pots.
    double winnings = 0;
    bool allIn = false;
    /// Played at a table of two seats.
    bool headsUp = false;
};

/// What playing earns: statistics, experience, levels and awards. It tells the player ("xp", "cb", "rDXP", "rAU") and
/// the table ("rLV").
class Career {
public:
    Career(Database& database, Accounts& accounts, World& world, const Scheduler& scheduler)
        : _database(database), _accounts(accounts), _world(world), _scheduler(scheduler) {}

    void handPlayed(User& user, const HandOutcome& outcome);
    /// `place` is 1 for the winner.
    void tournamentFinished(User& user, int place);
    void giftBought(User& user);
    void becameTableKing(User& user);
    void buddyMade(AccountId account);

    /// One of the names in Statistics.h.
    double statistic(AccountId account, std::string_view name) const;
    bool hasAward(AccountId account, const Award& award) const;

private:
    void recordWin(User& user, const HandOutcome& outcome);
    void count(AccountId account, std::string_view name);
    /// Whether the value is above the one kept so far.
    bool recordHighest(AccountId account, std::string_view name, double value);
    void grantAwards(AccountId account, std::string_view statistic, double value);
    void earn(User& user, int points, std::string_view reason);
    void addExperience(AccountId account, int points);

    Database& _database;
    Accounts& _accounts;
    World& _world;
    const Scheduler& _scheduler;
};

} // namespace fennimar::server
