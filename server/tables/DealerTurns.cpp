/*
 * Runs the betting turns. nextTurn() finds out whose decision is due, then sends a person a
 * numbered request with a timer behind it, or queues a decision for a house player. Answers from
 * people pass through isAsked() and, like house decisions, end in placeBet() or foldCards(), which
 * update the hand, announce the action and move the turn on. Once nobody has to act, endStreet()
 * takes over.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "server/core/Context.h"
#include "server/tables/Dealer.h"

namespace fennimar::server {
namespace {

/// The client reports its own time-out; the server's is for a client that does not.
constexpr double TURN_GRACE = 2;

constexpr double QUICKEST_THOUGHT = 0.6;
constexpr double SLOWEST_THOUGHT = 1.7;
// A factor on the thinking time: 0.6 to 1.7 seconds shrink to 0.18 to 0.51.
constexpr double HURRY = 0.3;

// TEXTS must stay in the order of poker::Action, whose value is the index; a value beyond the list
// throws.
std::string turnTextOf(poker::Action action) {
    static constexpr std::array TEXTS{"CHECK", "CALL", "RAISE", "ALLIN"};
    return TEXTS.at(static_cast<std::size_t>(action));
}

} // namespace

void Dealer::nextTurn() {
    // With no actor this clears _asked, so that late answers fail isAsked() during the pauses.
    _asked = _hand->actor();
    if (!_asked) return endStreet();

    Seat& seat = *seatOf(*_asked);
    // Every turn gets a new number. If a seat was asked under 7 and is asked again under 9, a late
    // answer to 7 is ignored and not taken for the new decision.
    ++_request;
    _seats.publishTable({{"turnAt", seat.user->id()}});
    tellAmountsToCall();

    // A step or a timer that outlives the seat's player does nothing.
    const SeatHolder holder = Seats::holderOf(seat);
    if (!seat.isPerson()) {
        return wait(thinkingTime(), [this, holder] {
            if (Seat* thinking = _seats.at(holder)) playForHouse(*thinking);
        });
    }
    sendRequest(seat);
    // The step of a house player who left while thinking may still be queued; finishHand() must
    // not find it here.
    _nextStep = nullptr;
    _timer = _context.scheduler.after(_rules.turnSeconds + TURN_GRACE, [this, holder, request = _request] {
        if (Seat* asked = _seats.at(holder)) timeOut(*asked, request);
    });
}

void Dealer::tellAmountsToCall() {
    for (const Seat* seat : _seats.where(&Seat::holdsCards)) {
        seat->user->send("rACV", _hand->options(seat->number).toCall);
    }
}

// An empty _asked equals no seat number, so nothing passes between turns.
bool Dealer::isAsked(const Seat& seat, int request) const {
    return _asked == seat.number && request == _request;
}

void Dealer::sendRequest(const Seat& seat) const {
    const auto [toCall, minRaise, maxBet] = _hand->options(seat.number);
    // The fourth field is the most that can go on top of a call: with 20 to call and a maximum bet
    // of 500, it is 480.
    seat.user->send("rDB", toCall, minRaise, maxBet - toCall, maxBet, 0, _request);
}

void Dealer::repeatRequest(const User& user) {
    const Seat* seat = _seats.of(user);
    // Between turns there is no request to repeat, and spectators or folded players have no amount
    // to call.
    if (!_asked || !seat || !seat->holdsCards()) return;
    user.send("rACV", _hand->options(seat->number).toCall);
    if (_asked == seat->number) sendRequest(*seat);
}

void Dealer::bet(const Seat& seat, int request, Chips chips) {
    if (!isAsked(seat, request)) return;
    // In all-in-or-fold, any amount other than the full maximum is refused before it reaches the
    // hand.
    const bool isOffered = _rules.mode != TableMode::ALL_IN_OR_FOLD || chips == _hand->options(seat.number).maxBet;
    // The client has put its buttons away, so after a refusal it has to be asked again.
    if (!isOffered || !placeBet(*seatOf(seat.number), chips)) sendRequest(seat);
}

void Dealer::fold(const Seat& seat, int request) {
    if (isAsked(seat, request)) foldCards(*seatOf(seat.number));
}

void Dealer::timeOut(Seat& seat, int request) {
    if (!isAsked(seat, request)) return;
    // Read first, because placeBet() and foldCards() reset the count as they do for a real
    // decision.
    const int inARow = seat.timeOutsInARow + 1;
    // A bet of 0 is a check. Where the hand refuses it, the player is folded.
    if (_rules.mode == TableMode::ALL_IN_OR_FOLD || !placeBet(seat, 0)) foldCards(seat);
    seat.timeOutsInARow = inARow;
    _listener.onTimedOut(seat);
}

void Dealer::release(Seat& seat) {
    if (!seat.dealtIn) return;
    // Taken before any fold, while the seat still exists; after payOut() it includes the winnings.
    _participants.at(seat.number).leftWith = seat.stack;
    // Between streets nobody is to act, yet there is more betting to come unless the hand or its
    // betting is over. A player who is only waiting for the board in an all-in keeps the cards and
    // can still win.
    const bool hasChoicesLeft = _hand->actor() || !(_hand->isOver() || _hand->isBettingOver());
    if (isUndecided() && hasChoicesLeft) foldCards(seat);
}

double Dealer::thinkingTime() {
    const auto people = _seats.where(&Seat::isPerson);
    // Hurries only when people are seated and none of them still holds cards.
    const bool keepsPeopleWaiting = !people.empty() && std::ranges::none_of(people, &Seat::holdsCards);
    return _context.random.between(QUICKEST_THOUGHT, SLOWEST_THOUGHT) * (keepsPeopleWaiting ? HURRY : 1);
}

void Dealer::playForHouse(Seat& seat) {
    const poker::Situation situation{
        .hole = _hand->player(seat.number).hole,
        .board = {_hand->board().begin(), _hand->board().end()},
        .options = _hand->options(seat.number),
        .pot = _hand->chipsInPlay(),
        .blinds = _blinds,
        .opponents = _hand->contenders() - 1,
        .allInOrFold = _rules.mode == TableMode::ALL_IN_OR_FOLD,
    };
    const auto chips = poker::decide(situation, seat.temperament, _context.random.between(0, 1));
    // A refused bet becomes a fold, since a house player is not asked again.
    if (!chips || !placeBet(seat, *chips)) foldCards(seat);
}

bool Dealer::placeBet(Seat& seat, Chips chips) {
    // Read before the bet, which changes what is left to call.
    const Chips toCall = _hand->options(seat.number).toCall;
    const auto action = _hand->bet(seat.number, chips);
    if (!action) return false;

    seat.timeOutsInARow = 0;
    announce(seat, turnTextOf(*action), chips);
    // Only going all-in for more than the call counts: with 100 to call, a stack of 100 does not,
    // one of 400 does.
    const bool isShove = action == poker::Action::ALL_IN && chips > toCall && _hand->board().empty();
    // The count goes up in cash games only, because the mode is tested first. The room hears of it
    // from the second time on.
    if (isShove && _rules.mode == TableMode::CASH && ++seat.allInsBeforeFlop > 1) {
        _room.send("rAIP", seat.user->id(), seat.user->account(), seat.user->shownName(), seat.allInsBeforeFlop);
    }
    showStack(seat);
    // Comes last, so that the action and the new stack are out before the next player is asked.
    nextTurn();
    return true;
}

void Dealer::showStack(Seat& seat) {
    const poker::Player& player = _hand->player(seat.number);
    seat.stack = player.stack;
    seat.bet = player.bet;
    _seats.publishStack(seat);
}

void Dealer::foldCards(Seat& seat) {
    if (!_hand->fold(seat.number)) return;
    seat.folded = true;
    seat.timeOutsInARow = 0;
    announce(seat, "FOLD", 0);
    _seats.publish();
    // A fold out of turn leaves the open request, or the pause that is running, as it is.
    if (_asked && _asked != _hand->actor()) nextTurn();
}

void Dealer::announce(Seat& seat, std::string text, Chips chips) {
    // Kept on the seat as well, so that describeHand() can show it to somebody who comes later.
    seat.turnText = std::move(text);
    _room.send("rTS", seat.user->id(), seat.turnText, chips);
}

} // namespace fennimar::server
