/*
 * Plays a hand as a chain of timed steps, each of which changes the poker hand, tells the room and
 * queues its successor through wait(). deal() leads into the betting turns. endStreet() then
 * collects the bets and goes on to dealStreet() or showDown(), and payOut(), showAward() and
 * endHand() close the hand. The poker hand holds the true stacks and bets; the seats carry copies
 * for the clients, refreshed by showStacks(). Participants are kept apart from the seats, so that
 * a player who leaves early can still be paid and reported.
 */
#include "server/tables/Dealer.h"

#include <algorithm>
#include <utility>

#include "server/core/Context.h"
#include "server/poker/Deck.h"
#include "server/poker/Strength.h"

namespace fennimar::server {
namespace {

// describeHand() sends this many texts however many seats are taken, so seat numbers must stay
// within 0 to 8.
constexpr int SEATS_ON_THE_WIRE = 9;
constexpr std::size_t FLOP_SIZE = 3;

// These match the client's animations.
constexpr double DEAL_PAUSE = 1.0;
constexpr double LAST_BET_PAUSE = 0.4;
constexpr double COLLECT_PAUSE = 0.6;
constexpr double BOARD_PAUSE = 1.1;
constexpr double SHOWDOWN_PAUSE = 1.5;
constexpr double AWARD_PAUSE = 2.3;
constexpr double CLEARING_PAUSE = 2.8;

/// The room variable "turnProgress".
enum class Progress { IDLE, PLAYING, DECIDED };

} // namespace

// Hand numbers count up from the scheduler's whole seconds at construction; deal() raises the
// number before sending it.
Dealer::Dealer(Context& context, Room& room, Seats& seats, const TableRules& rules, Listener& listener)
    : _context(context),
      _room(room),
      _seats(seats),
      _rules(rules),
      _listener(listener),
      _handNumber(context.scheduler.wholeSeconds()) {
    _seats.publish({{"turnProgress", Progress::IDLE}, {"turnAt", -1}});
}

// The step is kept in _nextStep and not in the timer's callback, so that finishHand() can run it
// early.
void Dealer::wait(double seconds, Scheduler::Task step) {
    _nextStep = std::move(step);
    // _nextStep is emptied before the step runs, because the step may call wait() itself. Emptying
    // it afterwards would wipe out the successor.
    _timer = _context.scheduler.pause(seconds, [this] { std::exchange(_nextStep, nullptr)(); });
}

// Each step may queue another, so the loop goes on until one leaves nothing behind, as endHand()
// does.
void Dealer::finishHand() {
    while (_nextStep) std::exchange(_nextStep, nullptr)();
    // The last wait() may have left a timer behind, whose callback would find no step to run.
    _timer.cancel();
}

// payOut() fills _awards and endHand() clears them, so a hand without awards still has its pots to
// be won.
bool Dealer::isUndecided() const {
    return _hand && _awards.empty();
}

// Somebody who takes a freed seat during the hand has dealtIn unset, and so is not mistaken for
// the player who was dealt in there.
Seat* Dealer::seatOf(int number) {
    Seat* seat = _seats.at(number);
    return seat && seat->dealtIn ? seat : nullptr;
}

// Copies the hand's figures to the seats, so a hand must exist. Between calls the seats may lag
// behind it on purpose, as in endStreet().
void Dealer::showStacks() {
    for (Seat* seat : _seats.where(&Seat::dealtIn)) {
        const poker::Player& player = _hand->player(seat->number);
        seat->stack = player.stack;
        seat->bet = player.bet;
        seat->isDoneActing = _hand->isBettingOver();
    }
    _seats.publish();
}

void Dealer::deal(poker::Blinds blinds) {
    const auto seats = _seats.where(&Seat::isReady);
    // The button goes to the next ready seat above the old one, or round to the lowest. With seats
    // 1, 4 and 7 ready, it moves from 4 to 7 and from 7 to 1. The starting value of -1 gives the
    // lowest seat. The search needs the seats in order of number.
    const auto next = std::ranges::upper_bound(seats, _button, {}, &Seat::number);
    _button = (next == seats.end() ? seats.front() : *next)->number;
    _blinds = blinds;
    // shuffleAndDeal() reads _button and _blinds, so both must be set by now.
    _hand = shuffleAndDeal(seats);
    for (Seat* seat : seats) {
        seat->dealtIn = true;
        // The seat's stack is still the one from before the blinds, since showStacks() has not run
        // yet. That makes it the right stackBefore.
        _participants[seat->number] = {seat->number, seat->user->id(), seat->user->account(), seat->isPerson(),
                                       seat->stack};
    }

    _seats.publish({{"turnProgress", Progress::PLAYING}});
    _room.send("start", record('-', _room.id(), ++_handNumber));
    _room.send("dealer", _participants.at(_button).userId);
    announce(*seatOf(_hand->smallBlind().seat), "SMALL BLIND", _hand->smallBlind().bet);
    announce(*seatOf(_hand->bigBlind().seat), "BIG BLIND", _hand->bigBlind().bet);
    showStacks();
    // Hole cards go to their owner alone, never to the room.
    for (const Seat* seat : seats) seat->user->send("pck", poker::joinCards(_hand->player(seat->number).hole, ';'));
    tellStrength();
    tellAmountsToCall();
    wait(DEAL_PAUSE, [this] { nextTurn(); });
}

poker::Hand Dealer::shuffleAndDeal(const std::vector<Seat*>& seats) {
    StackedDeck stacked;
    // A stacked deck is used up only when a person is dealt in; a hand among house players leaves
    // it waiting.
    if (!_stackedDecks.empty() && std::ranges::any_of(seats, &Seat::isPerson)) {
        stacked = std::move(_stackedDecks.front());
        _stackedDecks.pop_front();
    }
    poker::Deck deck(_context.random);
    // All stacked cards leave the deck before anything is drawn. Otherwise an earlier seat could
    // draw at random a card that is meant for a later seat or the board.
    deck.remove(poker::parseCards(record(' ', join(stacked.people, " "), join(stacked.house, " "), stacked.board)));
    // Both lists get one entry for each seat, so neither iterator below can run off its end,
    // whatever the mix of people and house players. Missing hands become empty entries and surplus
    // ones are dropped.
    stacked.people.resize(seats.size());
    stacked.house.resize(seats.size());

    std::vector<poker::Player> players;
    auto person = stacked.people.begin();
    auto house = stacked.house.begin();
    for (const Seat* seat : seats) {
        // People and house players use up their own lists in seat order, so the first stacked hand
        // for people goes to the person in the lowest seat.
        const auto hole = deck.drawUpTo(2, poker::parseCards(seat->isPerson() ? *person++ : *house++));
        players.push_back({seat->number, seat->stack, {hole[0], hole[1]}});
    }
    return {std::move(players), _button, _blinds,
            deck.drawUpTo(poker::Hand::BOARD_SIZE, poker::parseCards(stacked.board))};
}

// Tells each person still in the hand about their own cards only. A strength of 0.634 is sent as
// 63.
void Dealer::tellStrength() {
    for (const Seat* seat : _seats.where(&Seat::holdsCards)) {
        if (!seat->isPerson()) continue;
        const double strength = poker::strength(_hand->player(seat->number).hole, _hand->board());
        seat->user->send("rHR", roundHalfUp(100 * strength),
                         poker::categoryName(_hand->valueOf(seat->number).category()));
    }
}

void Dealer::sendBoard(const User& user, std::size_t from) const {
    const auto board = _hand->board();
    // `from` is the number of cards the user has already been shown. With 3 shown and 4 on the
    // board, only "trn" is sent; with 0 shown and 5 on the board, all three messages are. An empty
    // board sends nothing.
    const auto isNew = [&](std::size_t card) { return card >= from && card < board.size(); };
    if (isNew(0)) user.send("flp", poker::joinCards(board.first(FLOP_SIZE), ';'));
    if (isNew(FLOP_SIZE)) user.send("trn", board[FLOP_SIZE].code());
    if (isNew(FLOP_SIZE + 1)) user.send("rvr", board[FLOP_SIZE + 1].code());
}

std::string Dealer::potList() const {
    const auto pots = _hand->pots();
    return pots.empty() ? "0" : listOf(pots, ':', &poker::Pot::chips);
}

void Dealer::endStreet() {
    _seats.publish({{"turnAt", -1}});
    wait(LAST_BET_PAUSE, [this] {
        // The bets are in the pots from here on, but the seats go on showing them until
        // showStacks() runs after the next pause.
        _hand->collectBets();
        _room.send("pots", potList(), true);
        wait(COLLECT_PAUSE, [this] {
            showStacks();
            _hand->isOver() ? showDown() : dealStreet();
        });
    });
}

void Dealer::dealStreet() {
    // Counted before the new cards are dealt, so that sendBoard() sends only what is new.
    const std::size_t shown = _hand->board().size();
    _hand->dealStreet();
    for (Seat* seat : _seats.where(&Seat::holdsCards)) {
        // A player without chips will not act again, so the last action stays on that seat.
        if (seat->stack > 0) seat->turnText.clear();
    }
    for (const User* user : _room.users()) sendBoard(*user, shown);
    tellStrength();
    tellAmountsToCall();
    wait(BOARD_PAUSE, [this] {
        // With nobody to act, the streets follow each other at this pause until the hand is over.
        if (_hand->actor()) return nextTurn();
        // Nothing was bet on this street, so there is nothing to collect.
        _hand->isOver() ? showDown() : dealStreet();
    });
}

void Dealer::showDown() {
    // When all others have folded, the winner's cards are not shown.
    if (_hand->contenders() == 1) return payOut();

    auto shown = _hand->players();
    std::erase_if(shown, [](const poker::Player& player) { return player.folded; });
    _room.send("shw", listOf(shown, ';', [this](const poker::Player& player) {
                   // The user comes from the participants because the seat may be empty by now:
                   // release() does not fold a player who had nothing left to decide.
                   return record(':', _participants.at(player.seat).userId, player.seat,
                                 poker::joinCards(player.hole, ','));
               }));
    wait(SHOWDOWN_PAUSE, [this] { payOut(); });
}

void Dealer::payOut() {
    // From here on isUndecided() is false, so leaving the table no longer folds anyone.
    _awards = _hand->awards();
    for (const poker::Award& award : _awards) {
        // One seat can win several pots: shares of 300 and 120 add up to winnings of 420.
        for (const auto& [seat, chips] : award.shares) _participants.at(seat).outcome.winnings += chips;
    }
    for (auto& [number, participant] : _participants) {
        const poker::Player& player = _hand->player(number);
        HandOutcome& outcome = participant.outcome;
        outcome.hole = player.hole;
        outcome.allIn = player.isAllIn();
        outcome.headsUp = _room.seats() == 2;
        // A hand that ended before the flop, or was folded, has no value to record.
        if (!player.folded && !_hand->board().empty()) outcome.value = _hand->valueOf(number);
        participant.stackAfter = player.stack + outcome.winnings;
        // The stacks must be complete before the listener is called, since SitAndGo takes an empty
        // stack to mean that the player is out. For a player who has left, only stackAfter is set.
        if (Seat* seat = seatOf(number)) seat->stack = participant.stackAfter;
    }
    _listener.onHandDecided(_participants);
    _seats.publish({{"turnProgress", Progress::DECIDED}});
    showAward(0);
}

void Dealer::showAward(std::size_t pot) {
    const poker::Award& award = _awards.at(pot);
    const auto winners =
        listOf(award.shares, ';', [&](const poker::Share& share) { return winnerRecord(award, share); });
    _room.send("win", record(';', pot, winners), award.total);
    if (pot + 1 < _awards.size()) {
        // `pot` is captured by value because the step runs after this call has returned.
        wait(AWARD_PAUSE, [this, pot] { showAward(pot + 1); });
    } else {
        wait(CLEARING_PAUSE, [this] { endHand(); });
    }
}

std::string Dealer::winnerRecord(const poker::Award& award, const poker::Share& share) const {
    const std::string winner = record(':', _participants.at(share.seat).userId, share.seat, share.chips);
    // An uncontested win reveals no cards; empty fields keep the record as long as the full one.
    if (_hand->contenders() == 1) return record(':', winner, false, 0, "", "", "", "");

    const poker::Cards cards = poker::combine(_hand->player(share.seat).hole, _hand->board());
    const poker::HandValue value(cards);
    const std::string kicker = award.runnerUp ? value.kickerAgainst(*award.runnerUp) : "";
    return record(':', winner, true, 0, listOf(poker::bestFive(cards), ','), value.description(), kicker,
                  poker::categoryName(value.category()));
}

void Dealer::endHand() {
    // The hand goes first, so isDealing() is already false when the listener hears of the end.
    _hand.reset();
    _awards.clear();
    for (Seat* seat : _seats.all()) {
        seat->dealtIn = seat->folded = seat->isDoneActing = false;
        seat->turnText.clear();
    }
    // _participants is already empty during the call, while the listener still gets the old ones.
    _listener.onHandEnded(std::exchange(_participants, {}));
    _seats.publish({{"turnProgress", Progress::IDLE}});
}

void Dealer::describeHand(const User& user) {
    if (const Seat* button = _seats.at(_button)) user.send("dealer", button->user->id());
    if (isUndecided()) {
        sendBoard(user, 0);
        user.send("pots", potList(), false);
    }
    std::vector<std::string> texts(SEATS_ON_THE_WIRE);
    for (const Seat* seat : _seats.all()) {
        // Sitting out shows only once the player holds no cards; until then the last action
        // stands.
        texts.at(seat->number) = seat->sittingOut && !seat->holdsCards() ? "SAT OUT" : seat->turnText;
    }
    user.send("rTSP", join(texts, ":"));
}

} // namespace fennimar::server
