#pragma once

#include <map>
#include <string>
#include <vector>

#include "server/core/Room.h"
#include "server/poker/Strategy.h"
#include "server/tables/TableRules.h"

namespace fennimar::server {

/// A taken seat.
struct Seat {
    int number = 0;
    User* user = nullptr;
    Chips stack = 0;
    Chips bet = 0;
    /// From the deal until the felt is cleared.
    bool dealtIn = false;
    bool folded = false;
    /// Once nobody is left to bet against, the seat plays the hand out without acting, chips or not.
    bool isDoneActing = false;
    /// Takes effect once the player holds no cards.
    bool sittingOut = false;
    /// The last action, as it is shown on the seat.
    std::string turnText{};
    int timeOutsInARow = 0;
    int allInsBeforeFlop = 0;
    poker::Temperament temperament{};

    bool isPerson() const { return !user->isHouse(); }
    bool holdsCards() const { return dealtIn && !folded; }
    bool isReady() const { return !sittingOut && stack > 0; }
};

/// A seat as its player took it, for a timer to find again: gone once that player has stood up, whoever sits there
/// since.
struct SeatHolder {
    int number = 0;
    int user = 0;
};

/// Who sits where in a room, and the room variables that say so.
class Seats {
public:
    explicit Seats(Room& room) : _room(room) {}

    static SeatHolder holderOf(const Seat& seat) { return {seat.number, seat.user->id()}; }

    Seat& take(int number, User& user, Chips stack);
    void free(int number) { _taken.erase(number); }

    /// Null for a free seat.
    Seat* at(int number);
    /// Null once that player has left the seat.
    Seat* at(const SeatHolder& holder);
    /// Null for a spectator.
    Seat* of(const User& user);
    /// In seat order. Freeing one seat leaves the others where they are.
    std::vector<Seat*> all();
    std::vector<TakenSeat> taken() const;
    int count() const { return countOf(_taken); }

    template <class Test>
    std::vector<Seat*> where(Test test) {
        std::vector<Seat*> seats = all();
        std::erase_if(seats, [&test](const Seat* seat) { return !std::invoke(test, *seat); });
        return seats;
    }

    /// Sends `changes` and whatever has changed in the seats as one update, if there is anything to send.
    void publish(VariableChanges changes = {});
    /// The same, when only this seat's stack and bet can have changed since the last update, as at a bet.
    void publishStack(const Seat& seat);
    /// The same, when no seat can have changed since the last update.
    void publishTable(VariableChanges changes);

private:
    void addRecord(VariableChanges& changes, int number);
    void addStacks(VariableChanges& changes);
    /// Leaves out what the room already holds.
    void send(VariableChanges changes);

    Room& _room;
    std::map<int, Seat> _taken;
};

} // namespace fennimar::server
