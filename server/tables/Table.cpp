/*
 * Keeps a table going from one hand to the next. Commands arrive by name, go to the dealer, the
 * king or the seating code according to whether the sender has a seat, and end in proceed. That
 * arranges the seats, publishes the king, tells the spectators about the queue and lets
 * scheduleHand set or cancel the one timer for the next hand. When the timer fires the dealer
 * deals, and onHandEnded leads back to proceed.
 */
#include "server/tables/Table.h"

#include <algorithm>

#include "server/core/Context.h"
#include "server/core/Failures.h"

namespace fennimar::server {
namespace {

constexpr double HAND_PAUSE = 1;
/// Leaves a newcomer the time to ask for a seat before the house players start without them.
constexpr double SPECTATOR_PAUSE = 4;

} // namespace

Table::Table(Context& context, Room& room, const TableRules& rules)
    : _context(context),
      _room(room),
      _rules(rules),
      _seats(room),
      _dealer(context, room, _seats, _rules, *this),
      _king(context, room, _seats),
      _housePlayersWanted(rules.housePlayers) {
    // The king starts as 0, the value TableKing also begins with, so nothing is announced until
    // somebody has won.
    _room.setVariables({
        {"table_mode", rules.mode},
        {"time_limit_real", rules.turnSeconds},
        {"buyin_min", rules.minBuyIn},
        {"buyin_max", rules.maxBuyIn},
        {"min_level", rules.minLevel},
        {"dbID", room.listedId()},
        {"tableKing", 0},
    });
    showBlinds(rules.blinds);
}

void Table::showBlinds(poker::Blinds blinds) {
    // The table and the lobby read them under different names.
    _seats.publish({
        {"blindSmall", blinds.small},
        {"blindBig", blinds.big},
        {"blind_small", blinds.small},
        {"blind_big", blinds.big},
    });
}

void Table::onJoined(User& user) {
    if (user.isHouse()) return;
    reviewQueues();
    scheduleHand();
}

// The seat is settled while the user can still be reached. The offer and the queue news are keyed
// by the user's address, so both must go before that address means nothing or somebody else. The
// table moves on in onLeft.
void Table::onLeaving(User& user) {
    if (Seat* seat = _seats.of(user)) standUp(*seat);
    _offers.erase(&user);
    _toldQueue.erase(&user);
    reviewQueues();
}

void Table::onLeft(const User& user) {
    if (user.isHouse()) return;
    if (!_room.hasPeople()) {
        _housePlayersWanted = _rules.housePlayers;
        _dealer.finishHand();
    }
    proceed();
}

void Table::onCommand(User& user, std::string_view name, const Json& params) {
    Seat* seat = _seats.of(user);
    onOwnCommand(user, seat, name, params);
    if (name == "sCR") {
        synchronise(user);
    } else if (name == "gTKD") {
        _king.sendRanking(user);
    } else if (seat) {
        onPlayerCommand(*seat, name, params);
    } else if (name == "tSU" || (name == "sBIU" && _offers.contains(&user))) {
        offerSeat(user);
    } else if (name == "sBI") {
        // The offer goes after the purchase, so that seatFor still finds the kept seat while buyIn
        // runs.
        buyIn(user, params);
        _offers.erase(&user);
    } else if (name == "sBC") {
        _offers.erase(&user);
    }
    proceed();
}

void Table::onPlayerCommand(Seat& seat, std::string_view name, const Json& params) {
    const int request = params["id"].integer();
    if (name == "aBR") {
        _dealer.bet(seat, request, params["amount"].number(-1));
    } else if (name == "aF") {
        _dealer.fold(seat, request);
    } else if (name == "aFT") {
        _dealer.timeOut(seat, request);
    } else if (name == "tST") {
        standUp(seat);
    } else if (name == "sGP") {
        const int receiver = params["sfid"].integer();
        const auto isReceiver = [receiver](const Seat& each) { return each.user->id() == receiver; };
        buyGift(seat, params["gid"].integer(), _seats.where(isReceiver), "rTGB");
    } else if (name == "sGPR") {
        buyGift(seat, params["gid"].integer(), _seats.all(), "rTGRB");
    }
}

void Table::synchronise(const User& user) {
    _dealer.describeHand(user);
    _king.describe(user);
    const QueueState state = queueState();
    tellQueue(user, state.newsFor(user, state.placeOf(user)), true);
    _dealer.repeatRequest(user);
    user.send("rCRD");
}

void Table::proceed() {
    // Seating from the waiting list writes chips of its own, which must neither go with a request that fails nor
    // leave a seat in memory that the file lost.
    if (_context.database.isInTransaction()) {
        // However often proceed is called within one transaction, one callback is registered. It
        // looks the room up by id, because the room may be gone when the transaction ends.
        if (!std::exchange(_proceedsAfterwards, true)) {
            _context.database.afterwards([&world = _context.world, id = _room.id()] {
                if (Room* room = world.room(id)) static_cast<Table&>(*room->extension()).proceedNow();
            });
        }
        return;
    }
    proceedNow();
}

void Table::proceedNow() {
    _proceedsAfterwards = false;
    // The crown, the queue news and the next hand all depend on who sits where, so the seats come
    // first.
    arrangeSeats();
    _king.publish();
    tellQueues();
    scheduleHand();
}

// Can be called after any change: a pending pause is left to run, so repeated commands do not put
// the hand off. If two house players are ready and a person holds an offer, the hand waits; once a
// person is ready too, offers no longer hold it up.
void Table::scheduleHand() {
    const auto ready = _seats.where(&Seat::isReady);
    const bool personIsReady = std::ranges::any_of(ready, &Seat::isPerson);
    const bool waitsForBuyIn = !personIsReady && isKeepingSeats();
    if (_dealer.isDealing() || ready.size() < 2 || !_room.hasPeople() || waitsForBuyIn || !nextBlinds()) {
        _nextHand.cancel();
    } else if (!_nextHand.isPending()) {
        _nextHand = _context.scheduler.pause(personIsReady ? HAND_PAUSE : SPECTATOR_PAUSE, [this] {
            const auto blinds = nextBlinds();
            if (!blinds || _seats.where(&Seat::isReady).size() < 2) return;
            showBlinds(*blinds);
            _dealer.deal(*blinds);
        });
    }
}

void Table::onHandEnded(const Participants& participants) {
    // The chips are in the ledger already; statistics that the database cannot take now are let go, and the table
    // deals on.
    survive([&] {
        _context.database.transaction([&] {
            for (const auto& [number, participant] : participants) {
                // Someone whose leftWith is set is skipped, as the seat of that number may be
                // empty or somebody else's by now.
                if (!participant.leftWith) _context.career.handPlayed(*_seats.at(number)->user, participant.outcome);
            }
        });
    });
    for (const auto& [number, participant] : participants) {
        if (!participant.leftWith && participant.outcome.winnings > 0)
            _king.recordWin(*_seats.at(number)->user, participant.outcome.winnings);
    }
    tidyUp();
    proceed();
}

} // namespace fennimar::server
