#pragma once

#include <string>
#include <vector>

#include "server/tables/Seats.h"

namespace fennimar::server {

struct Context;

/// The day's biggest wins at one table, and the crown that the leader wears.
class TableKing {
public:
    TableKing(Context& context, Room& room, Seats& seats) : _context(context), _room(room), _seats(seats) {}

    void recordWin(const User& user, Chips chips);
    /// Tells the room of a new king, and of a crown that has come, moved or gone.
    void publish();

    void describe(const User& user) const;
    void sendRanking(const User& user);

private:
    struct Win {
        AccountId account = 0;
        std::string name;
        Chips chips = 0;
    };

    void forgetYesterday();
    Win leader() const { return _ranking.empty() ? Win() : _ranking.front(); }

    Context& _context;
    Room& _room;
    Seats& _seats;
    /// Each player's best, the biggest first.
    std::vector<Win> _ranking;
    int _day = 0;
    AccountId _announcedKing = 0;
    int _crownedSeat = -1;
};

} // namespace fennimar::server
