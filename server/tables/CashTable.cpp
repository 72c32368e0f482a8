/*
 * Lets people bring chips from their accounts to a table and take them back when they leave.
 * `buyIn` checks the order and either seats the person or queues them, `seatPerson` takes the
 * chips from the account, and `cashOut` books the stack back. `arrangeSeats` fills free seats from
 * the queue, while `onHandDecided` books wins and losses and `tidyUp` restocks or frees the seats.
 * A seated person has an entry in `_guests` under the seat's number, and house players have none;
 * code that uses `at` depends on this.
 */
#include "server/tables/CashTable.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "server/core/Context.h"
#include "server/core/Failures.h"

namespace fennimar::server {
namespace {

constexpr int WAITING_LIST_SEAT = 255;
constexpr int SIT_OUT_HANDS = 4;
/// Frees the seat also at a table where no hand can be dealt without its player.
constexpr double SIT_OUT_SECONDS = 5 * MINUTE;
constexpr int TIME_OUTS_BEFORE_SIT_OUT = 2;

} // namespace

void CashTable::onLeaving(User& user) {
    // The queue holds bare pointers to users, so an entry must not outlast its user.
    leaveQueue(user);
    Table::onLeaving(user);
}

void CashTable::onOwnCommand(User& user, Seat* seat, std::string_view name, const Json& params) {
    if (!seat) {
        if (name == "lWL") leaveQueue(user);
    } else if (name == "aSO") {
        sitOut(*seat, "request");
    } else if (name == "aSI") {
        sitIn(*seat);
    } else if (name == "sCRfI" || name == "sCRfU") {
        user.send("rCRfI", _context.accounts.chips(user.account()));
    } else if (name == "sCRf") {
        refill(*seat, params);
    }
}

void CashTable::sendOffer(const User& user, int seat) {
    user.send("rBI", seat, _context.accounts.chips(user.account()), _rules.minBuyIn, _rules.maxBuyIn, OFFER_SECONDS);
}

std::optional<CashTable::Order> CashTable::readOrder(const Json& params, std::string_view amount) const {
    // Rounded down before the limits are tested: with a minimum of 100, 100.9 becomes 100 and
    // passes, while 99.9 becomes 99 and is refused. Whether the account can pay is left to the
    // callers.
    const Chips chips = std::floor(params[amount].number());
    if (chips < _rules.minBuyIn || chips > _rules.maxBuyIn) return std::nullopt;
    return Order{chips, params["rebuy"].flag(), params["topoff"].flag()};
}

void CashTable::buyIn(User& user, const Json& params) {
    const auto order = readOrder(params, "buyin");
    if (!order || order->chips > _context.accounts.chips(user.account())) return refuseSeat(user, "Invalid buy-in");

    // Done before seating or queueing, so that nobody is both seated and waiting, or waiting twice
    // with different orders.
    leaveQueue(user);
    if (const auto number = seatFor(user)) {
        seatPerson(user, *number, *order);
    } else if (params["seat"].integer() == WAITING_LIST_SEAT) {
        _queue.push_back({&user, *order});
    } else {
        refuseSeat(user, "No seat is free");
    }
}

void CashTable::seatPerson(User& user, int number, const Order& order) {
    bool taken = false;
    if (!survive([&] { taken = _context.accounts.takeToTable(user.account(), _room.id(), order.chips); }))
        return refuseSeat(user, "server error");
    if (!taken) return refuseSeat(user, "Not enough chips");
    // Only after the chips are taken, so a refusal leaves neither a guest nor an occupied seat.
    _guests[number] = {order};
    sitDown(user, number, order.chips);
}

void CashTable::cashOut(const Seat& seat) {
    // Nothing is erased for a house player or for a guest already cashed out, so no stack is paid
    // out twice.
    if (_guests.erase(seat.number) == 0) return;
    _context.ledger.keep({{Movement::Kind::RETURN, seat.user->account(), _room.id(), seat.stack}});
}

void CashTable::leaveQueue(const User& user) {
    std::erase_if(_queue, [&user](const Waiting& waiting) { return waiting.user == &user; });
}

std::vector<const User*> CashTable::waitingList() const {
    std::vector<const User*> users;
    users.reserve(_queue.size());
    for (const Waiting& waiting : _queue) users.push_back(waiting.user);
    return users;
}

void CashTable::arrangeSeats() {
    if (!_dealer.isDealing()) {
        // People who wait count as seated, so house players make room for them: with 9 seats, 5
        // guests and 2 waiting, at most 2 house players stay.
        const int seatsLeft = _room.seats() - countOf(_guests) - countOf(_queue);
        setHousePlayers(std::min(housePlayersWanted(), seatsLeft));
    }
    while (!_queue.empty() && !freeSeats().empty()) {
        const Waiting next = _queue.front();
        // Removed before the attempt, because `seatPerson` may refuse. The person then loses their
        // place, but the loop moves on to the next and is sure to end.
        _queue.pop_front();
        seatPerson(*next.user, freeSeats().front(), next.order);
    }
}

Chips CashTable::houseStack() {
    const Chips chips = _context.random.between(0.5, 1) * _rules.maxBuyIn;
    // Rounded down to a multiple of the small blind: with a maximum of 1000, a small blind of 25
    // and a draw of 0.73, 730 becomes 725.
    return std::max(_rules.minBuyIn, chips - std::fmod(chips, _rules.blinds.small));
}

void CashTable::onHandDecided(const Participants& participants) {
    std::vector<Movement> movements;
    for (const auto& [number, player] : participants) {
        // The change over the hand, negative for a loss: 500 before and 300 after gives -200.
        if (player.isPerson)
            movements.push_back(
                {Movement::Kind::SETTLE, player.account, _room.id(), player.stackAfter - player.stackBefore});
    }
    // Whoever left while all in may have won since.
    for (const auto& [number, player] : participants) {
        // Someone who began with 500, left with 0 while all in and then won 1000 is settled for
        // +500 above and gets 1000 returned here.
        if (!player.isPerson || !player.leftWith || player.stackAfter == *player.leftWith) continue;
        movements.push_back({Movement::Kind::RETURN, player.account, _room.id(), player.stackAfter - *player.leftWith});
    }
    _context.ledger.keep(std::move(movements));
    for (auto& [number, guest] : _guests) {
        const Seat& seat = *_seats.at(number);
        if (seat.sittingOut && !seat.dealtIn) ++guest.handsMissed;
    }
}

void CashTable::tidyUp() {
    for (Seat* seat : _seats.all()) {
        // Restocking comes first, so that a rebuy can save a seat whose stack is empty.
        restock(*seat);
        if (seat->stack == 0 || (seat->isPerson() && _guests.at(seat->number).handsMissed >= SIT_OUT_HANDS))
            standUp(*seat);
    }
    _seats.publish();
}

void CashTable::refill(Seat& seat, const Json& params) {
    const auto order = readOrder(params, "refill");
    if (!order) return;
    Guest& guest = _guests.at(seat.number);
    guest.order = *order;
    // A stack does not change while its player is in a hand; `restock` carries out the refill
    // later. The new rebuy and top-off choices are stored either way.
    guest.refillDue = seat.dealtIn;
    if (!guest.refillDue && raiseStack(seat, order->chips)) _seats.publish();
}

bool CashTable::raiseStack(Seat& seat, Chips target) {
    const AccountId account = seat.user->account();
    // With a target of 1000, a stack of 400 and 250.7 in the account, 250 is added. If the
    // resulting 650 were below the minimum buy-in, nothing would be taken. A stack already at the
    // target gives 0 or less and is left alone.
    const Chips added = std::min(target - seat.stack, std::floor(_context.accounts.chips(account)));
    if (added <= 0 || seat.stack + added < _rules.minBuyIn) return false;
    bool taken = false;
    // A stack that the database cannot raise now stays as it is, and the table deals on.
    survive([&] { taken = _context.accounts.takeToTable(account, _room.id(), added); });
    if (!taken) return false;
    seat.stack += added;
    return true;
}

void CashTable::restock(Seat& seat) {
    const auto tell = [&](std::string_view news) { _room.send(news, seat.number, seat.user->id()); };
    if (!seat.isPerson()) {
        if (seat.stack > 0) return;
        seat.stack = houseStack();
        return tell("rRB");
    }
    Guest& guest = _guests.at(seat.number);
    // The flag is cleared even if the stack cannot be raised, so a refill is tried once. It
    // precedes the rebuy, which is then needed only if the stack is still empty.
    if (std::exchange(guest.refillDue, false)) raiseStack(seat, guest.order.chips);
    if (seat.stack == 0 && guest.order.rebuy && raiseStack(seat, guest.order.chips)) tell("rRB");
    if (guest.order.topOff && raiseStack(seat, _rules.maxBuyIn)) tell("rTO");
}

void CashTable::onTimedOut(Seat& seat) {
    if (seat.timeOutsInARow >= TIME_OUTS_BEFORE_SIT_OUT) sitOut(seat, "timeout");
}

void CashTable::sitOut(Seat& seat, std::string_view reason) {
    // Asking again while already sitting out does not restart the time limit.
    if (std::exchange(seat.sittingOut, true)) return;
    _guests.at(seat.number).sitOutLimit =
        _context.scheduler.after(SIT_OUT_SECONDS, [this, holder = Seats::holderOf(seat)] {
            // The seat may have been given up or taken by someone else by then, so its holder is
            // looked up instead of keeping a pointer to the seat.
            Seat* away = _seats.at(holder);
            if (!away) return;
            standUp(*away);
            proceed();
        });
    seat.user->send("rSO", reason, SIT_OUT_HANDS);
    // A player still in the hand is not shown as sitting out yet.
    if (seat.holdsCards()) return;
    _room.send("rTS", seat.user->id(), "SAT OUT", 0);
    _seats.publish();
    if (!_dealer.isDealing() && _seats.where(&Seat::isReady).size() < 2) _room.send("rSOWP");
}

void CashTable::sitIn(Seat& seat) {
    Guest& guest = _guests.at(seat.number);
    // Otherwise the timer would still take the seat from a player who has come back.
    guest.sitOutLimit.cancel();
    guest.handsMissed = 0;
    seat.sittingOut = false;
    seat.timeOutsInARow = 0;
    // The client counts the active seats when it hears "rSI".
    _seats.publish();
    seat.user->send("rSI", "request");
}

} // namespace fennimar::server
