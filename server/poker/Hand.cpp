/*
 * Runs the betting of one hand as a small state machine around `_turn`, the index of the player to
 * act. Each bet or fold passes the turn on to the next player who still has a decision, and an
 * empty `_turn` means the round is finished. The caller then has to call `collectBets` before
 * `dealStreet`, since the new round's turn is worked out from the bets that were reset. Pots and
 * awards are computed from what has been collected, not stored.
 */
#include "server/poker/Hand.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace fennimar::poker {
namespace {

constexpr std::size_t FLOP_SIZE = 3;

// Caps the amount at the stack, so a player too short for a blind posts what is left and is all
// in.
void put(Player& player, Chips chips) {
    chips = std::min(chips, player.stack);
    player.stack -= chips;
    player.bet += chips;
}

} // namespace

Hand::Hand(std::vector<Player> players, int button, Blinds blinds, Cards board)
    : _players(std::move(players)),
      _blinds(blinds),
      _board(std::move(board)),
      _highBet(blinds.big),
      _fullRaise(blinds.big) {
    if (_players.size() < 2 || _board.size() != BOARD_SIZE)
        throw std::invalid_argument("a hand takes two players and a board");
    // False sorts before true, so seats above the button come first and the rest wrap round, with
    // the button last. Seats 1, 4 and 7 with the button on 4 become 7, 1, 4. The blinds and the
    // turn order rely on this.
    std::ranges::sort(_players, {},
                      [button](const Player& player) { return std::pair(player.seat <= button, player.seat); });
    put(_players[indexOf(smallBlind().seat)], blinds.small);
    put(_players[bigBlindIndex()], blinds.big);
    passTurnFrom(bigBlindIndex() + 1);
}

std::size_t Hand::indexOf(int seat) const {
    const auto found = std::ranges::find(_players, seat, &Player::seat);
    if (found == _players.end()) throw std::out_of_range("the seat was not dealt in");
    return static_cast<std::size_t>(found - _players.begin());
}

// Heads up, the button posts the small blind.
std::size_t Hand::bigBlindIndex() const {
    return _players.size() == 2 ? 0 : 1;
}

const Player& Hand::smallBlind() const {
    return _players[1 - bigBlindIndex()];
}

const Player& Hand::bigBlind() const {
    return _players[bigBlindIndex()];
}

std::optional<int> Hand::actor() const {
    return _turn ? std::optional(_players[*_turn].seat) : std::nullopt;
}

int Hand::contenders() const {
    return static_cast<int>(std::ranges::count(_players, false, &Player::folded));
}

bool Hand::isBettingOver() const {
    return !_turn && std::ranges::count_if(_players, &Player::canAct) < 2;
}

bool Hand::hasOpponentWithChips(const Player& player) const {
    return std::ranges::any_of(_players, [&](const Player& other) { return &other != &player && other.canAct(); });
}

Chips Hand::owedBy(const Player& player) const {
    // `_highBet` starts at the full big blind, so this amount is owed even if the big blind could
    // not post it all.
    if (hasOpponentWithChips(player)) return _highBet - player.bet;
    // Against all-ins alone there is only what they really bet to match, even below the big blind.
    Chips owed = 0;
    for (const Player& other : _players) {
        if (!other.folded) owed = std::max(owed, other.bet - player.bet);
    }
    return owed;
}

bool Hand::mustAct(const Player& player) const {
    // The second half gives a player who owes nothing a say, such as the big blind after calls:
    // posting a blind leaves `actedAt` empty.
    return player.canAct() && (owedBy(player) > 0 || (!player.actedAt && hasOpponentWithChips(player)));
}

void Hand::passTurnFrom(std::size_t index) {
    _turn.reset();
    // Goes round the table once at most. If nobody must act, `_turn` stays empty and the round is
    // over.
    for (std::size_t step = 0; step < _players.size() && !_turn; ++step) {
        const std::size_t next = (index + step) % _players.size();
        if (mustAct(_players[next])) _turn = next;
    }
}

// With blinds of 50 and 100, a raise to 300 makes the full raise 200. If another player then goes
// all in for 400, the first raiser faces only 100 more and may call but not raise; a further
// all-in to 500 makes it 200 and reopens the betting.
Options Hand::options(int seat) const {
    const Player& own = player(seat);
    const Chips toCall = std::min(owedBy(own), own.stack);
    // All-ins reopen the betting only once they add up to a full raise.
    const bool isOpen = !own.actedAt || _highBet - *own.actedAt >= _fullRaise;
    return {toCall, _fullRaise, isOpen && hasOpponentWithChips(own) ? own.stack : toCall};
}

std::optional<Action> Hand::bet(int seat, Chips chips) {
    // Comparing with the floor turns away fractions, which keeps chips whole.
    if (!_turn || _players[*_turn].seat != seat || chips != std::floor(chips)) return std::nullopt;
    Player& own = _players[*_turn];
    const auto [toCall, minRaise, maxBet] = options(seat);
    // Taking the smaller bound lets a player go all in for less than a full raise.
    const bool isRaise = chips >= std::min(toCall + minRaise, maxBet) && chips <= maxBet;
    if (chips != toCall && !isRaise) return std::nullopt;

    put(own, chips);
    // Measured against the old `_highBet`, so it must come before the next line. A short all-in
    // leaves the full raise as it was.
    _fullRaise = std::max(_fullRaise, own.bet - _highBet);
    _highBet = std::max(_highBet, own.bet);
    own.actedAt = _highBet;
    passTurnFrom(*_turn + 1);

    // Tested first, so a call that takes the last chip is reported as an all-in.
    if (own.isAllIn()) return Action::ALL_IN;
    if (chips > toCall) return Action::RAISE;
    return chips > 0 ? Action::CALL : Action::CHECK;
}

bool Hand::fold(int seat) {
    Player& own = _players[indexOf(seat)];
    if (!own.canAct() || contenders() == 1) return false;
    own.folded = true;
    // Starts at the current actor, not after: a fold out of turn leaves the turn there if that
    // player still has a decision, and an actor who folded is skipped because `mustAct` is now
    // false.
    if (_turn) passTurnFrom(*_turn);
    return true;
}

// Bets of 500, 300 and 100 give 200 back to the first player and move 300, 300 and 100 to the
// middle. With two equal top bets, `called` equals the top and nothing goes back.
void Hand::collectBets() {
    Player& top = *std::ranges::max_element(_players, {}, &Player::bet);
    Chips called = 0;
    for (const Player& other : _players) {
        if (&other != &top) called = std::max(called, other.bet);
    }
    if (!top.folded) top.stack += std::exchange(top.bet, called) - called;

    for (Player& each : _players) {
        each.invested += std::exchange(each.bet, 0);
        each.actedAt.reset();
    }
    _highBet = 0;
    _fullRaise = _blinds.big;
}

void Hand::dealStreet() {
    // The lower bound turns the first step from 0 into a flop of 3; later steps show 4, then 5
    // cards.
    _cardsShown = std::clamp(_cardsShown + 1, FLOP_SIZE, BOARD_SIZE);
    // Index 0 is the seat left of the button. With fewer than two players able to act, no turn is
    // set and the caller can go on dealing.
    passTurnFrom(0);
}

std::vector<Pot> Hand::pots() const {
    std::vector<Contribution> contributions;
    contributions.reserve(_players.size());
    for (const Player& each : _players) contributions.push_back({each.seat, each.invested, each.folded});
    return buildPots(contributions);
}

Chips Hand::chipsInPlay() const {
    Chips chips = 0;
    for (const Player& each : _players) chips += each.invested + each.bet;
    return chips;
}

HandValue Hand::valueOf(int seat) const {
    return HandValue(combine(player(seat).hole, board()));
}

std::vector<Award> Hand::awards() const {
    std::vector<Award> awards;
    for (const Pot& pot : pots()) {
        HandValue best;
        for (const int seat : pot.seats) best = std::max(best, valueOf(seat));

        Award& award = awards.emplace_back();
        award.total = pot.chips;
        for (const int seat : pot.seats) {
            const HandValue value = valueOf(seat);
            if (value == best) {
                // The chips stay 0 until the number of winners is known.
                award.shares.push_back({seat, 0});
            } else if (value > award.runnerUp) {
                // An empty optional compares below a value, so the first losing hand is taken too.
                award.runnerUp = value;
            }
        }
        // Seats follow the order of `_players`, so odd chips go to the winners nearest the
        // button's left.
        const auto chips = splitChips(pot.chips, award.shares.size());
        for (std::size_t share = 0; share < chips.size(); ++share) award.shares[share].chips = chips[share];
    }
    return awards;
}

} // namespace fennimar::poker
