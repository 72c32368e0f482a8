/*
 * Runs one jackpot after another, each growing by a fixed number of chips a second until a random
 * end. The running one is kept in memory and in a single database row, so a restart can carry on
 * with it. A timer leads from waitForEnd to award, which starts the next jackpot, draws the winner
 * of the last and sets the timer again.
 */
#include "server/features/rewards/Jackpot.h"

#include <cmath>

#include "server/core/Failures.h"

namespace fennimar::server {
namespace {

constexpr int JACKPOT_ID = 1;
constexpr double CHIPS_PER_SECOND = 25;
constexpr double SHORTEST = 30 * MINUTE;
constexpr double LONGEST = 90 * MINUTE;
/// The house players who are in each draw, so that a lone player does not win them all.
constexpr int HOUSE_TICKETS = 4;
constexpr int TICKETS_AT_A_TABLE = 3;
constexpr double RETRY_SECONDS = 1;

std::vector<AccountId> ticketsOf(const std::vector<User*>& people) {
    std::vector<AccountId> tickets;
    for (const User* user : people) {
        const bool atTable = user->room() && user->room()->isGame();
        tickets.insert(tickets.end(), atTable ? TICKETS_AT_A_TABLE : 1, user->account());
    }
    return tickets;
}

} // namespace

// The command handler and the timer both hold this, so the object must stay in place for as long
// as either can be called.
Jackpot::Jackpot(Context& server, Routes& routes) : _server(server) {
    routes.addCommands({{"gPJT", [this](const Command& command) {
                             command.user.send("rPJT", _end, _server.scheduler.wholeSeconds(), CHIPS_PER_SECOND, _start,
                                               JACKPOT_ID);
                         }}});
    // A jackpot whose end has already passed is not picked up; a new one takes its place.
    const auto running = server.database.row("SELECT start, end FROM jackpot WHERE end > ?", server.scheduler.now());
    if (running) {
        _start = running->number(0);
        _end = running->number(1);
        waitForEnd();
    } else {
        begin();
        waitForEnd();
    }
}

void Jackpot::begin() {
    const double start = _server.scheduler.wholeSeconds();
    // The length is a whole number of seconds from 1800 to 5400, which makes a pot of 45,000 to
    // 135,000 chips.
    const double end = start + std::floor(_server.random.between(SHORTEST, LONGEST));
    _server.database.run("REPLACE INTO jackpot (rowid, start, end) VALUES (1, ?, ?)", start, end);
    _start = start;
    _end = end;
}

void Jackpot::waitForEnd() {
    _timer = _server.scheduler.after(_end - _server.scheduler.now(), [this] { award(); });
}

void Jackpot::award() {
    // Copied because begin overwrites both fields, while the draw needs the length of the jackpot
    // that has just ended.
    const double start = _start;
    const double end = _end;
    // The draw and the next jackpot are kept together or tried again, so that a busy or full disk neither loses
    // a draw nor makes two.
    const bool kept = survive([&] {
        _server.database.transaction([&] {
            begin();
            draw((end - start) * CHIPS_PER_SECOND);
        });
    });
    if (kept) return waitForEnd();
    // Undoing the transaction does not undo the fields, so they are put back by hand; the retry
    // then draws for the same pot.
    _start = start;
    _end = end;
    _timer = _server.scheduler.after(RETRY_SECONDS, [this] { award(); });
}

void Jackpot::draw(double chips) {
    const std::vector<User*> people = _server.world.people();
    // With nobody online there is no winner, and the chips are not carried over.
    if (people.empty()) return;
    const std::vector<AccountId> tickets = ticketsOf(people);
    // Numbers past the players' tickets belong to the house. Two players at tables and one
    // elsewhere hold 3 + 3 + 1 = 7 tickets, so 0 to 6 are theirs and 7 to 10 pick a random house
    // player.
    const int ticket = _server.random.below(countOf(tickets) + HOUSE_TICKETS);
    const Account winner = _server.accounts.get(
        isIndexOf(ticket, tickets) ? tickets[ticket] : _server.random.pick(_server.housePlayers.all()));
    _server.accounts.credit(winner.id, chips);
    for (const User* user : people) {
        user->sendReply(adminPush("mPJW", 0, user->account(), winner.id, winner.name, chips, "STAN"));
    }
}

} // namespace fennimar::server
