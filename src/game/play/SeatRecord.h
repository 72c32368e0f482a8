#pragma once

#include <optional>

namespace fennimar {

class Room;

/// The server numbers the seats of every table from 0, and the felt has as many display positions.
inline constexpr int SEAT_COUNT = 9;
inline constexpr int NO_SEAT = -1;

constexpr bool isSeat(int seat) {
    return seat >= 0 && seat < SEAT_COUNT;
}

/// What the room's variables say of a seat that is taken.
struct SeatRecord {
    enum Status : unsigned { WAITING = 1, SAT_OUT = 2, FOLDED = 4, ALL_IN = 8 };

    /// Nothing for a free seat.
    static std::optional<SeatRecord> read(const Room& room, int seat);

    bool sitsOut() const { return (status & SAT_OUT) != 0; }
    bool holdsCards() const { return (status & (WAITING | SAT_OUT | FOLDED)) == 0; }
    bool stillActs() const { return holdsCards() && (status & ALL_IN) == 0; }

    int userId = 0;
    unsigned status = 0;
    double bet = 0;
    /// The chips behind the bet, where the room lists them.
    std::optional<double> cash;
};

} // namespace fennimar
