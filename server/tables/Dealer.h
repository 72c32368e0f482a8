#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>

#include "server/accounts/Career.h"
#include "server/core/Scheduler.h"
#include "server/tables/Seats.h"
#include "server/tables/StackedDeck.h"

namespace fennimar::server {

struct Context;

/// Somebody who was dealt into a hand, and how it went for them.
struct Participant {
    int seat = 0;
    int userId = 0;
    AccountId account = 0;
    bool isPerson = false;
    Chips stackBefore = 0;
    Chips stackAfter = 0;
    /// What the player took along on leaving before the end.
    std::optional<Chips> leftWith{};
    HandOutcome outcome{};
};

/// By seat.
using Participants = std::map<int, Participant>;

/// Plays out the hands at one table: tells the room each step at a pace that can be followed, takes the people's
/// decisions and makes those of the house players.
class Dealer {
public:
    class Listener {
    public:
        virtual ~Listener() = default;

        /// The pots are on the stacks; the awards have yet to be shown.
        virtual void onHandDecided(const Participants& participants) = 0;
        /// The felt is clear.
        virtual void onHandEnded(const Participants& participants) = 0;
        virtual void onTimedOut(Seat& seat) = 0;
    };

    Dealer(Context& context, Room& room, Seats& seats, const TableRules& rules, Listener& listener);

    bool isDealing() const { return _hand.has_value(); }
    /// At least two seats must be ready.
    void deal(poker::Blinds blinds);
    /// For the next hand that a person is dealt into.
    void stack(StackedDeck deck) { _stackedDecks.push_back(std::move(deck)); }
    /// Plays the rest of the hand at once, for when nobody is left to watch it.
    void finishHand();

    /// Each does nothing unless it answers the open request to that seat.
    void bet(const Seat& seat, int request, Chips chips);
    void fold(const Seat& seat, int request);
    void timeOut(Seat& seat, int request);

    /// The seat is about to be freed. Its player folds, unless there is nothing left to decide.
    void release(Seat& seat);

    /// Brings a client that has just come, or come back, up to the present.
    void describeHand(const User& user);
    void repeatRequest(const User& user);

private:
    void wait(double seconds, Scheduler::Task step);
    bool isUndecided() const;
    /// Null once that seat's player has left the table.
    Seat* seatOf(int number);
    void showStacks();
    /// After a bet, which changes only the bettor's stack.
    void showStack(Seat& seat);

    poker::Hand shuffleAndDeal(const std::vector<Seat*>& seats);
    void tellStrength();
    void sendBoard(const User& user, std::size_t from) const;
    std::string potList() const;
    void endStreet();
    void dealStreet();

    void nextTurn();
    void tellAmountsToCall();
    bool isAsked(const Seat& seat, int request) const;
    void sendRequest(const Seat& seat) const;
    double thinkingTime();
    void playForHouse(Seat& seat);
    bool placeBet(Seat& seat, Chips chips);
    void foldCards(Seat& seat);
    void announce(Seat& seat, std::string text, Chips chips);

    void showDown();
    void payOut();
    void showAward(std::size_t pot);
    std::string winnerRecord(const poker::Award& award, const poker::Share& share) const;
    void endHand();

    Context& _context;
    Room& _room;
    Seats& _seats;
    const TableRules& _rules;
    Listener& _listener;

    std::optional<poker::Hand> _hand;
    poker::Blinds _blinds;
    Participants _participants;
    std::vector<poker::Award> _awards;
    int _button = -1;
    /// The seat whose decision is awaited, and the number by which it must answer.
    std::optional<int> _asked;
    int _request = 0;
    double _handNumber;
    std::deque<StackedDeck> _stackedDecks;

    Scheduler::Task _nextStep;
    Timer _timer;
};

} // namespace fennimar::server
