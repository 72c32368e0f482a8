#pragma once

#include <array>

#include "game/play/SeatRecord.h"
#include "platform/display/Sprite.h"

namespace fennimar {

class PlayerUserBox;
class UserBox;
class UserStash;

/// The nine seat boxes and the bets in front of them, turned so that the player sits at the bottom centre. They stay
/// turned after the player has stood up.
///
/// Everything here takes the server's seat numbers, which must be seats.
class TableSeats : public Sprite {
public:
    /// The player's own box stands in for the one at the bottom centre while the player is seated.
    TableSeats(const Rect& felt, PlayerUserBox& ownBox);

    bool isSeated() const { return _ownSeat != NO_SEAT; }
    int ownSeat() const { return _ownSeat; }
    void sit(int seat);
    void stand();

    /// The seat's display position, counted clockwise from the top right.
    int getRotatedSeatIndex(int seat) const { return (seat + _rotation) % SEAT_COUNT; }
    UserBox& box(int seat) const;
    UserStash& stash(int seat) const { return *_stashes[getRotatedSeatIndex(seat)]; }

    /// The first seat whose box shows that user, by server user id or by database id; `NO_SEAT` when there is none.
    int seatOf(int sfid) const;
    int seatOfAccount(std::string_view dbid) const;

    /// Where the seat's winnings land, and where its gift and its crown stand.
    Point chipPoint(int seat) const;
    Point giftPoint(int seat) const;
    Point crownPoint(int seat) const;

    /// Slides every bet to the point as it fades.
    void gatherBets(Point point);
    /// Takes away the cards, action texts, timers and bets.
    void clearHand(bool animate);

private:
    void turnTo(int rotation);
    void updateGiftButtons();

    /// Both by display position.
    std::array<Ref<UserBox>, SEAT_COUNT> _boxes;
    std::array<Ref<UserStash>, SEAT_COUNT> _stashes;
    Ref<PlayerUserBox> _ownBox;
    int _ownSeat = NO_SEAT;
    int _rotation = 0;
};

} // namespace fennimar
