#include "server/features/rewards/Jackpot.h"

#include <cmath>

namespace fennimar::server {
namespace {

constexpr int JACKPOT_ID = 1;
constexpr double CHIPS_PER_SECOND = 25;
constexpr double SHORTEST = 30 * MINUTE;
constexpr double LONGEST = 90 * MINUTE;
/// The house players who are in each draw, so that a lone player does not win them all.
constexpr int HOUSE_TICKETS = 4;
constexpr int TICKETS_AT_A_TABLE = 3;

std::vector<AccountId> ticketsOf(const std::vector<User*>& people) {
    std::vector<AccountId> tickets;
    for (const User* user : people) {
        const bool atTable = user->room() && user->room()->isGame();
        tickets.insert(tickets.end(), atTable ? TICKETS_AT_A_TABLE : 1, user->account());
    }
    return tickets;
}

} // namespace

Jackpot::Jackpot(Context& server, Routes& routes) : _server(server) {
    routes.addCommands({{"gPJT", [this](const Command& command) {
                             command.user.send("rPJT", _end, _server.scheduler.wholeSeconds(), CHIPS_PER_SECOND, _start,
                                               JACKPOT_ID);
                         }}});
    const auto running = server.database.row("SELECT start, end FROM jackpot WHERE end > ?", server.scheduler.now());
    if (running) {
        _start = running->number(0);
        _end = running->number(1);
        waitForEnd();
    } else {
        begin();
    }
}

void Jackpot::begin() {
    _start = _server.scheduler.wholeSeconds();
    _end = _start + std::floor(_server.random.between(SHORTEST, LONGEST));
    waitForEnd();
    _server.database.run("REPLACE INTO jackpot (rowid, start, end) VALUES (1, ?, ?)", _start, _end);
}

void Jackpot::waitForEnd() {
    _timer = _server.scheduler.after(_end - _server.scheduler.now(), [this] { award(); });
}

void Jackpot::award() {
    const double chips = (_end - _start) * CHIPS_PER_SECOND;
    begin();

    const std::vector<User*> people = _server.world.people();
    if (people.empty()) return;
    const std::vector<AccountId> tickets = ticketsOf(people);
    const int ticket = _server.random.below(countOf(tickets) + HOUSE_TICKETS);
    const Account winner = _server.accounts.get(
        isIndexOf(ticket, tickets) ? tickets[ticket] : _server.random.pick(_server.housePlayers.all()));
    _server.accounts.credit(winner.id, chips);
    for (const User* user : people) {
        user->sendReply(adminPush("mPJW", 0, user->account(), winner.id, winner.name, chips, "STAN"));
    }
}

} // namespace fennimar::server
