/*
 * Turns events in play into statistics, experience, awards and chips for new levels. Statistics
 * are written through recordHighest(), which keeps a value only if it beats the stored one; a rise
 * then makes grantAwards() look for goals reached. Experience from hands, awards and the daily
 * bonus ends in addExperience(), which pays for the levels crossed. handPlayed() runs in one
 * transaction, so a failure undoes the statistics and awards of that hand together.
 */
#include "server/accounts/Career.h"

#include "server/accounts/Accounts.h"
#include "server/accounts/Awards.h"
#include "server/accounts/Database.h"
#include "server/accounts/Level.h"
#include "server/core/Scheduler.h"
#include "server/core/World.h"

namespace fennimar::server {
namespace {

using namespace Statistic;

constexpr int EXPERIENCE_PER_HAND = 2;
constexpr int EXPERIENCE_PER_WIN = 5;
constexpr int DAILY_EXPERIENCE = 25;
constexpr int TOURNAMENT_EXPERIENCE = 100;
constexpr double CHIPS_PER_LEVEL = 1000;

std::optional<Win> winWith(poker::Category category) {
    constexpr std::array WINS{PAIR, TWO_PAIR, SET, STRAIGHT, FLUSH, FULL_HOUSE, QUADS, STRAIGHT_FLUSH, ROYAL_FLUSH};
    if (category == poker::Category::HIGH_CARD) return std::nullopt;
    // The array must keep the order of poker::Category from one pair upwards, because the
    // category's value less 1 is the index.
    return WINS.at(static_cast<std::size_t>(category) - 1);
}

std::optional<Win> winWith(const poker::HoleCards& hole) {
    constexpr std::array HIGH_POCKETS{POCKET_TENS, POCKET_JACKS, POCKET_QUEENS, POCKET_KINGS, POCKET_ACES};
    const auto [low, high] = std::minmax(hole[0].rank, hole[1].rank);
    if (low == high) return high >= poker::TEN ? HIGH_POCKETS.at(high - poker::TEN) : ANY_POCKETS;
    // Equal ranks have returned above, so when the lower card is just under the ace, the other
    // must be the ace. Suits play no part.
    if (low == poker::ACE - 1) return ACE_KING;
    return std::nullopt;
}

} // namespace

void Career::handPlayed(User& user, const HandOutcome& outcome) {
    const AccountId account = user.account();
    _database.transaction([&] {
        // A later hand on the same day finds an equal value, which is not higher, so the bonus
        // comes once a day.
        if (recordHighest(account, LAST_DAY_PLAYED, _scheduler.today())) {
            _world.sendTo(account, "rDXP", DAILY_EXPERIENCE);
            addExperience(account, DAILY_EXPERIENCE);
        }
        count(account, HANDS_PLAYED);
        // Stored one above the category's value, so that a category valued 0 stays apart from the
        // 0 that statistic() gives for a missing row.
        if (outcome.value) recordHighest(account, BEST_HAND, static_cast<int>(outcome.value->category()) + 1);
        // A share of a split pot is a win too. The 5 points for winning replace the 2 for playing.
        if (outcome.winnings > 0) {
            recordWin(user, outcome);
        } else {
            earn(user, EXPERIENCE_PER_HAND, "playing a hand");
        }
    });
}

void Career::recordWin(User& user, const HandOutcome& outcome) {
    const AccountId account = user.account();
    earn(user, EXPERIENCE_PER_WIN, "winning a hand");
    count(account, HANDS_WON);
    if (outcome.allIn) count(account, ALL_INS_WON);
    if (outcome.headsUp) count(account, HEADS_UP_WON);
    recordHighest(account, BIGGEST_POT, outcome.winnings);

    // Both may count for one hand: pocket aces that end as a full house earn points and a count
    // under each name. Without a value, only the hole cards matter.
    for (const auto& win : {winWith(outcome.hole), outcome.value ? winWith(outcome.value->category()) : std::nullopt}) {
        if (!win) continue;
        earn(user, win->experience, "winning with " + std::string(win->name));
        count(account, win->name);
    }
}

void Career::tournamentFinished(User& user, int place) {
    if (place != 1) return;
    earn(user, TOURNAMENT_EXPERIENCE, "winning a tournament");
    count(user.account(), TOURNAMENTS_WON);
}

void Career::giftBought(User& user) {
    count(user.account(), GIFTS_BOUGHT);
}

void Career::becameTableKing(User& user) {
    count(user.account(), CROWNS);
}

void Career::buddyMade(AccountId account) {
    count(account, BUDDIES_MADE);
}

double Career::statistic(AccountId account, std::string_view name) const {
    return _database.number("SELECT value FROM statistics WHERE account = ? AND name = ?", account, name);
}

bool Career::hasAward(AccountId account, const Award& award) const {
    return _database.row("SELECT 1 FROM awards WHERE account = ? AND award = ?", account, award.id).has_value();
}

void Career::count(AccountId account, std::string_view name) {
    recordHighest(account, name, statistic(account, name) + 1);
}

// A missing row is inserted and counts as a rise; an equal or lower value changes no row, so no
// awards are looked for.
bool Career::recordHighest(AccountId account, std::string_view name, double value) {
    const bool higher = _database.run(
        "INSERT INTO statistics VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET value = ?3 WHERE value < ?3", account,
        name, value);
    if (higher) grantAwards(account, name, value);
    return higher;
}

void Career::grantAwards(AccountId account, std::string_view statistic, double value) {
    for (const Award& award : AWARDS) {
        if (award.statistic != statistic || value < award.goal) continue;
        // An award already held inserts nothing, so its message and experience come once, although
        // later rises still pass the goal.
        if (!_database.run("INSERT OR IGNORE INTO awards VALUES (?, ?)", account, award.id)) continue;
        _world.sendTo(account, "rAU", award.id, award.name, award.experience);
        addExperience(account, award.experience);
    }
}

void Career::earn(User& user, int points, std::string_view reason) {
    user.send("xp", points, reason);
    addExperience(user.account(), points);
}

void Career::addExperience(AccountId account, int points) {
    const double before = _accounts.get(account).experience;
    _accounts.addExperience(account, points);

    // Pays for each level crossed: going from level 3 to 5 runs the loop for 4 and 5, crediting
    // 4000 and then 5000 chips.
    for (int level = levelAt(before).number + 1; level <= levelAt(before + points).number; ++level) {
        _accounts.credit(account, level * CHIPS_PER_LEVEL);
        const User* user = _world.userOf(account);
        // The chips are credited by now, so a player who is away or not in a game room misses only
        // the messages.
        if (!user || !user->room() || !user->room()->isGame()) continue;
        user->room()->send("rLV", user->id(), level);
        user->send("cb", level * CHIPS_PER_LEVEL, "reaching level " + field(level));
    }
}

} // namespace fennimar::server
