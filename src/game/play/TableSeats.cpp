/*
 * Maps the server's seat numbers to nine fixed display positions, and keeps a box and a bet stash
 * at each. The mapping is one rotation, which sit() chooses so that the player's seat lands at the
 * bottom centre. There the player's own box replaces the shared one for as long as the player is
 * seated, and box() hides that difference from callers. Lookups, clearing and gift buttons all go
 * through box(), so they reach whichever box is in use.
 */
#include "game/play/TableSeats.h"

#include "platform/motion/Clock.h"
#include "platform/net/game/User.h"
#include "table/felt/UserStash.h"
#include "table/seats/PlayerUserBox.h"

namespace fennimar {

namespace {

struct Place {
    Anchor box;
    Anchor stash;
    std::string_view iconSide;
};

// Indexed by display position, clockwise from the top right. Positions 0 to 3 mirror 8 to 5 across
// the felt: the x values 0.6885 and 0.3115 add up to 1. Position 4 is the bottom centre.
constexpr std::array<Place, SEAT_COUNT> PLACES{{
    {{0.6885, 0.1165}, {0.7182, 0.3396}, UserStash::ICON_RIGHT},
    {{0.884, 0.261}, {0.7742, 0.4216}, UserStash::ICON_RIGHT},
    {{0.884, 0.5658}, {0.7829, 0.5232}, UserStash::ICON_RIGHT},
    {{0.7083, 0.7102}, {0.7371, 0.574}, UserStash::ICON_RIGHT},
    {{0.5, 0.7102}, {0.4513, 0.574}, UserStash::ICON_LEFT},
    {{0.2917, 0.7102}, {0.2629, 0.574}, UserStash::ICON_LEFT},
    {{0.116, 0.5658}, {0.2171, 0.5232}, UserStash::ICON_LEFT},
    {{0.116, 0.261}, {0.2258, 0.4216}, UserStash::ICON_LEFT},
    {{0.3115, 0.1165}, {0.2818, 0.3396}, UserStash::ICON_LEFT},
}};

constexpr int BOTTOM_CENTRE = 4;
constexpr double AVATAR_SIZE = 0.16;
constexpr double GATHER_SECONDS = 0.6;

} // namespace

TableSeats::TableSeats(const Rect& felt, PlayerUserBox& ownBox) : _ownBox(&ownBox) {
    // A separate loop, so that every stash is added as a child before the first box.
    for (int position = 0; position < SEAT_COUNT; ++position) {
        const Point home = felt.at(PLACES[position].stash);
        _stashes[position] = addChild(make<UserStash>(home.x, home.y, PLACES[position].iconSide));
    }
    for (int position = 0; position < SEAT_COUNT; ++position) {
        _boxes[position] = addChild(make<UserBox>(position, AVATAR_SIZE * felt.height));
        _boxes[position]->setPosition(felt.at(PLACES[position].box));
        _boxes[position]->updateUser(nullptr);
    }
    updateGiftButtons();
}

void TableSeats::sit(int seat) {
    // Adding SEAT_COUNT keeps the sum from going negative before the remainder is taken. Seat 7
    // gives (4 - 7 + 9) % 9 = 6, and getRotatedSeatIndex(7) is then 13 % 9 = 4, the bottom centre.
    turnTo((BOTTOM_CENTRE - seat + SEAT_COUNT) % SEAT_COUNT);
    // The shared box is emptied because box() passes over it once _ownSeat is set, and it would go
    // on showing its old user.
    _boxes[BOTTOM_CENTRE]->updateUser(nullptr);
    _ownSeat = seat;
    _ownBox->setSeatIndex(BOTTOM_CENTRE);
    updateGiftButtons();
}

// The rotation is kept, so the other players stay where they are. The gift buttons come last
// because they depend on _ownSeat.
void TableSeats::stand() {
    _ownBox->updateUser(nullptr);
    _ownBox->setSeatIndex(NO_SEAT);
    _ownSeat = NO_SEAT;
    updateGiftButtons();
}

void TableSeats::turnTo(int rotation) {
    if (rotation == _rotation) return;
    std::array<std::string_view, SEAT_COUNT> icons;
    // Icons belong to seats but are held by the stashes of display positions, so they are read
    // under the old rotation and set again under the new one. Users are not carried over.
    for (int seat = 0; seat < SEAT_COUNT; ++seat) icons[seat] = stash(seat).currentIcon();

    // Cards that lie face up would otherwise stay with whoever moves into their box.
    clearHand(false);
    _rotation = rotation;
    for (int seat = 0; seat < SEAT_COUNT; ++seat) stash(seat).setIcon(icons[seat]);
}

void TableSeats::updateGiftButtons() {
    for (int seat = 0; seat < SEAT_COUNT; ++seat) box(seat).setGiftButtonState(isSeated());
}

UserBox& TableSeats::box(int seat) const {
    // Passing NO_SEAT would match here while the player is standing and return the own box, so
    // callers must check the seat first.
    if (seat == _ownSeat) return *_ownBox;
    return *_boxes[getRotatedSeatIndex(seat)];
}

int TableSeats::seatOf(int sfid) const {
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        if (const User* user = box(seat).user(); user && user->getId() == sfid) return seat;
    }
    return NO_SEAT;
}

int TableSeats::seatOfAccount(std::string_view dbid) const {
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        // The server-side user name holds the database id. The name shown to players is a separate
        // user variable.
        if (const User* user = box(seat).user(); user && user->getName() == dbid) return seat;
    }
    return NO_SEAT;
}

// Uses the shared box even for the player's own seat, because its position was set from the felt,
// whereas the own box is placed elsewhere.
Point TableSeats::chipPoint(int seat) const {
    return _boxes[getRotatedSeatIndex(seat)]->position();
}

Point TableSeats::giftPoint(int seat) const {
    return box(seat).position() + box(seat).giftOffset;
}

Point TableSeats::crownPoint(int seat) const {
    return box(seat).position() + box(seat).tableCrownOffset;
}

void TableSeats::gatherBets(Point point) {
    for (UserStash* bet : _stashes) clock().tween(*bet, GATHER_SECONDS).to(X, point.x).to(Y, point.y).to(ALPHA, 0);
}

void TableSeats::clearHand(bool animate) {
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        box(seat).cleanUser(animate);
        stash(seat).hide();
    }
}

} // namespace fennimar
