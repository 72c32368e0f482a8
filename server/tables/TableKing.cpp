/*
 * Ranks the best win of each account for the current day and tells the room when the leader or the
 * leader's seat differs from what was last announced. The ranking empties lazily, when a win is
 * recorded or publish runs on a new day, so no timer is needed.
 */
#include "server/tables/TableKing.h"

#include <algorithm>
#include <span>
#include <utility>

#include "server/core/Context.h"
#include "server/core/Failures.h"

namespace fennimar::server {
namespace {

constexpr std::size_t LISTED_WINS = 5;

} // namespace

void TableKing::forgetYesterday() {
    const int today = _context.scheduler.today();
    if (std::exchange(_day, today) != today) _ranking.clear();
}

void TableKing::recordWin(const User& user, Chips chips) {
    forgetYesterday();
    auto own = std::ranges::find(_ranking, user.account(), &Win::account);
    if (own == _ranking.end()) own = _ranking.insert(own, {user.account(), user.shownName()});
    own->chips = std::max(own->chips, chips);
    // Being stable, the sort leaves the earlier of two equal wins in front: a second player who
    // reaches 500 does not dethrone the first.
    std::ranges::stable_sort(_ranking, std::greater(), &Win::chips);
}

void TableKing::publish() {
    forgetYesterday();
    // An empty ranking yields account 0, so on a new day the king's dismissal goes out like any
    // other change.
    const Win king = leader();
    const auto throne = _seats.where([&king](const Seat& seat) { return seat.user->account() == king.account; });

    if (std::exchange(_announcedKing, king.account) != king.account) {
        _room.setVariables({{"tableKing", king.account}});
        _room.send("uTK", king.account, king.name, king.chips);
        // A crown that the statistics cannot count now is worn all the same.
        if (!throne.empty()) survive([&] { _context.career.becameTableKing(*throne.front()->user); });
    }
    const int seat = throne.empty() ? -1 : throne.front()->number;
    // The king may leave or change seats without losing the title; then this message goes out
    // alone.
    if (std::exchange(_crownedSeat, seat) != seat) _room.send("rTC", seat);
}

void TableKing::describe(const User& user) const {
    const Win king = leader();
    user.send("rTC", _crownedSeat);
    user.send("uTK", king.account, king.name, king.chips);
}

void TableKing::sendRanking(const User& user) {
    publish();
    const auto listed = std::span(_ranking).first(std::min(_ranking.size(), LISTED_WINS));
    const auto own = std::ranges::find(_ranking, user.account(), &Win::account);
    const auto write = [](const Win& win) { return record(',', win.account, win.name, win.chips); };
    user.send("rTKD", Json::object({
                          {"topUsers", listOf(listed, '|', write)},
                          {"myself", own == _ranking.end() ? 0 : own->chips},
                          {"currentTime", _context.scheduler.wholeSeconds()},
                          {"resetTime", (_day + 1) * DAY},
                      }));
}

} // namespace fennimar::server
