#pragma once

#include "server/poker/HandValue.h"
#include "server/poker/Pots.h"

namespace fennimar::poker {

struct Blinds {
    Chips small = 0;
    Chips big = 0;
};

/// Somebody who was dealt in.
struct Player {
    int seat = 0;
    Chips stack = 0;
    HoleCards hole{};
    /// In front of the seat, in this round of betting.
    Chips bet = 0;
    /// In the middle, from earlier rounds.
    Chips invested = 0;
    bool folded = false;
    /// The bet that stood after the player's last action in this round.
    std::optional<Chips> actedAt{};

    bool isAllIn() const { return !folded && stack == 0; }
    bool canAct() const { return !folded && stack > 0; }
};

/// What a player may add to the bet in front of the seat.
struct Options {
    /// Never more than the stack.
    Chips toCall = 0;
    /// The least raise on top of the call, unless the player goes all in.
    Chips minRaise = 0;
    /// Equal to `toCall` when the player may not raise.
    Chips maxBet = 0;
};

enum class Action : std::uint8_t { CHECK, CALL, RAISE, ALL_IN };

struct Share {
    int seat = 0;
    Chips chips = 0;
};

/// Who wins one pot.
struct Award {
    Chips total = 0;
    std::vector<Share> shares;
    /// The best hand that lost, if any did.
    std::optional<HandValue> runnerUp;
};

/// One hand of no-limit Hold'em, from the blinds to the awards. It knows no clock and no connection.
///
/// While there is an `actor()`, that seat bets or folds. Then the caller collects the bets and,
/// unless the hand `isOver()`, deals the next street.
class Hand {
public:
    static constexpr std::size_t BOARD_SIZE = 5;

    /// Posts the blinds. Takes two or more players with chips, one of them on the button.
    Hand(std::vector<Player> players, int button, Blinds blinds, Cards board);

    /// Clockwise, from the button's left.
    const std::vector<Player>& players() const { return _players; }
    const Player& player(int seat) const { return _players[indexOf(seat)]; }
    const Player& smallBlind() const;
    const Player& bigBlind() const;
    std::span<const Card> board() const { return std::span(_board).first(_cardsShown); }

    std::optional<int> actor() const;
    Options options(int seat) const;

    /// Adds `chips` to the seat's bet; 0 checks. Out of turn or against the rules it changes and returns nothing.
    std::optional<Action> bet(int seat, Chips chips);

    /// Works out of turn too, for a player who leaves. The last player in the hand cannot fold.
    bool fold(int seat);

    /// Gives back the part of a bet that nobody called, and moves the rest to the middle.
    void collectBets();
    void dealStreet();

    int contenders() const;
    bool isOver() const { return contenders() == 1 || _cardsShown == BOARD_SIZE; }
    /// Whether the cards alone decide from here on, because all but one at most are all in.
    bool isBettingOver() const;

    /// What has been collected so far.
    std::vector<Pot> pots() const;
    /// The pots and the bets together.
    Chips chipsInPlay() const;

    HandValue valueOf(int seat) const;
    /// One for each of `pots()`, once the hand is over.
    std::vector<Award> awards() const;

private:
    std::size_t indexOf(int seat) const;
    std::size_t bigBlindIndex() const;
    bool hasOpponentWithChips(const Player& player) const;
    Chips owedBy(const Player& player) const;
    bool mustAct(const Player& player) const;
    void passTurnFrom(std::size_t index);

    std::vector<Player> _players;
    Blinds _blinds;
    Cards _board;
    std::size_t _cardsShown = 0;
    std::optional<std::size_t> _turn;
    Chips _highBet;
    Chips _fullRaise;
};

} // namespace fennimar::poker
