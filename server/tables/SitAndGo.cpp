/*
 * Runs a tournament that starts when its table is full and pays by finishing place. While entries
 * are open, arrangeSeats() and awaitEntries() fill the seats; start() then sets the clock and the
 * prize fund. onHandDecided() records the places of those who are out, tidyUp() removes them, and
 * cashOut() settles with each person who leaves. When no people remain, reopen() prepares the next
 * tournament. _startTime is set exactly while one is running.
 */
#include "server/tables/SitAndGo.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "server/core/Context.h"
#include "server/core/Failures.h"

namespace fennimar::server {
namespace {

// Percentages of the prize fund for first, second and third place; together they make 100.
constexpr std::array PRIZE_PERCENTS{50, 30, 20};
constexpr int LEVEL_MINUTES = 2;
/// The blinds of each level, as multiples of the first.
constexpr std::array BLIND_LEVELS{1, 2, 3, 5, 8, 12, 20, 30, 50, 100};

constexpr double FILL_PAUSE = 2;
/// Somebody who is watching may want to enter too.
constexpr double FILL_PAUSE_WITH_SPECTATORS = 10;

} // namespace

SitAndGo::SitAndGo(Context& context, Room& room, const TableRules& rules) : Table(context, room, rules) {
    _room.setVariables({
        {"tournament_fee", fee()},
        {"win_1", PRIZE_PERCENTS[0]},
        {"win_2", PRIZE_PERCENTS[1]},
        {"win_3", PRIZE_PERCENTS[2]},
    });
    showStatus();
}

void SitAndGo::showStatus() {
    const bool isRunning = _startTime.has_value();
    _seats.publish({{"sitngoStatus", isRunning}, {"status", isRunning}});
}

void SitAndGo::sendOffer(const User& user, int seat) {
    const Chips bank = _context.accounts.chips(user.account());
    user.send("rSGBI", seat, _room.name(), _room.seats(), LEVEL_MINUTES, PRIZE_PERCENTS[0], PRIZE_PERCENTS[1],
              PRIZE_PERCENTS[2], fee(), 0, 0, bank, bank >= fee());
}

void SitAndGo::buyIn(User& user, const Json& /*params*/) {
    const auto number = seatFor(user);
    if (!number) return refuseSeat(user, "No seat is free");
    bool taken = false;
    // Two failures are told apart here: survive() reports that the call itself failed, `taken`
    // that the account could not pay. The fee is taken before the player sits down.
    if (!survive([&] { taken = _context.accounts.takeToTable(user.account(), _room.id(), fee()); }))
        return refuseSeat(user, "server error");
    if (!taken) return refuseSeat(user, "Not enough chips");
    sitDown(user, *number, fee());
}

void SitAndGo::cashOut(const Seat& seat) {
    // Those who ran out of chips have a recorded place; anyone else leaving takes the lowest place
    // still open.
    const int place = _places.contains(seat.number) ? _places.at(seat.number) : playersLeft();
    // tidyUp() loops until _places is empty, so the entry has to go, for house players too.
    _places.erase(seat.number);
    if (!seat.isPerson()) return;

    const AccountId account = seat.user->account();
    const int room = _room.id();
    // Before the start, leaving costs nothing: the whole fee goes back and no place is recorded.
    if (isOpen()) return _context.ledger.keep({{Movement::Kind::RETURN, account, room, fee()}});

    const int percent = isIndexOf(place - 1, PRIZE_PERCENTS) ? PRIZE_PERCENTS.at(place - 1) : 0;
    // Rounded down to whole chips. With a fund of 600, second place gets 180; at a fee of 100 that
    // settles as a gain of 80 and returns 180. Fourth place gets 0 and settles as a loss of 100.
    const Chips prize = std::floor(_prizeFund * percent / 100);
    _context.ledger.keep({
        {Movement::Kind::SETTLE, account, room, prize - fee()},
        {Movement::Kind::RETURN, account, room, prize},
    });
    // The place is the player's whether or not the database takes it now.
    survive([&] { _context.career.tournamentFinished(*seat.user, place); });
    seat.user->send("rSGO", place, prize, percent, _prizeFund);
}

void SitAndGo::arrangeSeats() {
    if (_dealer.isDealing()) return;
    if (!isOpen()) {
        // The last one seated has won, and leaves like everybody else.
        if (_seats.count() == 1) dismiss(*_seats.all().front());
        // The next tournament waits until the people from this one have gone.
        if (!_seats.where(&Seat::isPerson).empty()) return;
        reopen();
    }
    awaitEntries();
}

void SitAndGo::awaitEntries() {
    if (_seats.where(&Seat::isPerson).empty()) {
        _fillSeats.cancel();
        // House players alone leave at least one seat free, so that a person can still enter.
        return setHousePlayers(std::min(housePlayersWanted(), _room.seats() - 1));
    }
    if (_seats.count() == _room.seats()) return start();
    // A further entry does not restart the countdown.
    if (_fillSeats.isPending()) return;

    const bool isWatched = std::ranges::any_of(_room.users(), &User::isSpectator);
    _fillSeats = _context.scheduler.pause(isWatched ? FILL_PAUSE_WITH_SPECTATORS : FILL_PAUSE, [this] {
        setHousePlayers(_room.seats());
        proceed();
    });
}

void SitAndGo::start() {
    _fillSeats.cancel();
    _startTime = _context.scheduler.now();
    // House players count towards the fund as well: six seats at 100 make 600, however many people
    // are among them.
    _prizeFund = fee() * _seats.count();
    showStatus();
}

void SitAndGo::reopen() {
    setHousePlayers(0);
    _startTime.reset();
    // The last tournament may have ended at a high level, so the first blinds are shown again.
    showBlinds(_rules.blinds);
    showStatus();
}

std::optional<poker::Blinds> SitAndGo::nextBlinds() const {
    if (!_startTime) return std::nullopt;
    const int level = toInteger((_context.scheduler.now() - *_startTime) / (LEVEL_MINUTES * MINUTE));
    // After 4 minutes the level is 2, which triples the first blinds. From 18 minutes on the last
    // level holds, at 100 times the first.
    const int multiple = BLIND_LEVELS.at(std::min(level, countOf(BLIND_LEVELS) - 1));
    return poker::Blinds{_rules.blinds.small * multiple, _rules.blinds.big * multiple};
}

void SitAndGo::onHandDecided(const Participants& participants) {
    // Of those who go out in one hand, whoever began it with more is placed higher.
    auto out = _seats.where([](const Seat& seat) { return seat.stack == 0; });
    // The smallest stack is placed first, and playersLeft() is read again each time. If five are
    // left and players who began with 200 and 500 go out, they finish fifth and fourth. Equal
    // stacks stay in seat order, so the lower seat gets the worse place.
    std::ranges::stable_sort(out, {}, [&](const Seat* seat) { return participants.at(seat->number).stackBefore; });
    for (const Seat* seat : out) _places.emplace(seat->number, playersLeft());
}

// Starts from the first entry each time, because every dismissal removes one from _places.
void SitAndGo::tidyUp() {
    while (!_places.empty()) dismiss(*_seats.at(_places.begin()->first));
}

// A person only gives up the seat, while a house player is logged out altogether.
void SitAndGo::dismiss(Seat& seat) {
    seat.isPerson() ? standUp(seat) : _context.world.logOut(*seat.user);
}

} // namespace fennimar::server
