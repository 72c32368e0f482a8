/*
 * Keeps the taken seats of a room and mirrors them in room variables. The publishing methods
 * gather candidate values and pass them to send(), which drops those the room already holds.
 * Callers change a Seat directly and publish afterwards; until then the clients see the old state.
 */
#include "server/tables/Seats.h"

namespace fennimar::server {
namespace {

constexpr int WAITING = 1;
constexpr int SAT_OUT = 2;
// The status values are bits that can be combined: folded and sitting out is 4 + 2 = 6, waiting
// and sitting out is 1 + 2 = 3.
constexpr int FOLDED = 4;
/// The seat does not act again in this hand.
constexpr int ALL_IN = 8;

int statusOf(const Seat& seat) {
    // While the player holds cards, sitting out is not reported.
    if (seat.holdsCards()) return seat.stack == 0 || seat.isDoneActing ? ALL_IN : 0;
    return (seat.dealtIn ? FOLDED : WAITING) | (seat.sittingOut ? SAT_OUT : 0);
}

} // namespace

Seat& Seats::take(int number, User& user, Chips stack) {
    // Overwrites the whole entry, so nothing of an earlier player remains.
    return _taken[number] = Seat{.number = number, .user = &user, .stack = stack};
}

Seat* Seats::at(int number) {
    const auto found = _taken.find(number);
    return found == _taken.end() ? nullptr : &found->second;
}

Seat* Seats::at(const SeatHolder& holder) {
    Seat* seat = at(holder.number);
    // The user is checked as well as the number, because somebody else may have sat down since.
    return seat && seat->user->id() == holder.user ? seat : nullptr;
}

Seat* Seats::of(const User& user) {
    for (auto& [number, seat] : _taken) {
        if (seat.user == &user) return &seat;
    }
    return nullptr;
}

std::vector<Seat*> Seats::all() {
    std::vector<Seat*> seats;
    seats.reserve(_taken.size());
    for (auto& [number, seat] : _taken) seats.push_back(&seat);
    return seats;
}

std::vector<TakenSeat> Seats::taken() const {
    std::vector<TakenSeat> seats;
    seats.reserve(_taken.size());
    for (const auto& [number, seat] : _taken) seats.push_back({number, seat.user, seat.stack});
    return seats;
}

void Seats::publish(VariableChanges changes) {
    // Goes through free seats too, so that the record of a player who has left is withdrawn.
    for (int number = 0; number < _room.seats(); ++number) addRecord(changes, number);
    addStacks(changes);
    changes.emplace_back("pc", count());
    changes.emplace_back("spc", count());
    send(std::move(changes));
}

void Seats::publishStack(const Seat& seat) {
    VariableChanges changes;
    addRecord(changes, seat.number);
    addStacks(changes);
    send(std::move(changes));
}

void Seats::publishTable(VariableChanges changes) {
    send(std::move(changes));
}

void Seats::addRecord(VariableChanges& changes, int number) {
    const std::string name = "uSx_" + field(number);
    if (const Seat* seat = at(number)) {
        changes.emplace_back(name, record(':', seat->user->id(), statusOf(*seat), 0, seat->bet));
    } else {
        changes.emplace_back(name, std::nullopt);
    }
}

void Seats::addStacks(VariableChanges& changes) {
    // All stacks share one variable, so a change to one sends the whole list.
    changes.emplace_back(
        "cash", listOf(all(), ';', [](const Seat* seat) { return record(':', seat->user->id(), seat->stack); }));
}

void Seats::send(VariableChanges changes) {
    // Each update makes the clients apply every seat again, so none is sent for nothing.
    std::erase_if(changes, [this](const VariableChange& change) {
        // A free seat has no value and is compared as empty text, so one that was already free is
        // not sent again.
        return _room.variables().text(change.name) == change.value.value_or("");
    });
    if (!changes.empty()) _room.setVariables(changes);
}

} // namespace fennimar::server
