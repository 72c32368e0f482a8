/*
 * Chooses a house player's move by comparing the hand's estimated strength with thresholds shifted
 * by temperament, price and number of opponents. `decide` picks one of three plans: shove or fold,
 * play before the flop, or play after it. Nothing here draws random numbers; the caller's `whim`
 * varies the choices, so equal inputs give equal moves.
 */
#include "server/poker/Strategy.h"

#include <algorithm>
#include <cmath>

#include "server/poker/Strength.h"

namespace fennimar::poker {
namespace {

constexpr double DRAW_CHANCE = 0.33;
constexpr double SHORT_STACK_BLINDS = 8;

/// A raise of about `potShare` of the pot, in whole small blinds; all in rather than leave crumbs behind.
Chips raiseBy(const Situation& situation, double potShare) {
    const auto [toCall, minRaise, maxBet] = situation.options;
    const Chips step = situation.blinds.small;
    // With a pot of 300, 100 to call, a small blind of 50 and a share of 0.6, the raise is 240,
    // rounded to 250, for 350 in total if the least raise allows.
    const Chips wanted = toCall + std::max(minRaise, std::round((situation.pot + toCall) * potShare / step) * step);
    // When raising is barred, `maxBet` equals `toCall`, so this turns the raise into a call.
    return wanted > 0.7 * maxBet ? maxBet : wanted;
}

std::optional<Chips> checkOrFold(const Options& options) {
    return options.toCall == 0 ? std::optional(0.0) : std::nullopt;
}

std::optional<Chips> shoveOrFold(const Situation& situation, const Temperament& temperament) {
    const bool facesShove = situation.options.toCall > situation.blinds.big;
    // Three opponents, a shove to face and a looseness of 0.5 need 0.5 + 0.105 + 0.15 - 0.075 =
    // 0.68.
    const double needed = 0.5 + 0.035 * situation.opponents + (facesShove ? 0.15 : 0) - 0.15 * temperament.looseness;
    if (strength(situation.hole, situation.board) >= needed) return situation.options.maxBet;
    // In all-in-or-fold play a weak hand folds even when checking would be free.
    return situation.allInOrFold ? std::nullopt : checkOrFold(situation.options);
}

std::optional<Chips> beforeFlop(const Situation& situation, const Temperament& temperament, double whim) {
    const double own = strength(situation.hole, {});
    const double price = situation.options.toCall / situation.blinds.big;
    const double field = std::min(situation.opponents, 4) / 4.0;

    // The share of starting hands worth playing shrinks as the price grows.
    const double playable = (0.95 - 0.6 * field + 0.25 * temperament.looseness) / std::pow(std::max(price, 1.0), 0.45);
    // One opponent, a price of 1 and both traits at 0.5 make the top 92.5% of hands playable and
    // about the top 21% worth a raise.
    const double raisable = playable * (0.1 + 0.25 * temperament.aggression) / (price > 1 ? 2 : 1);
    // Strength before the flop is a percentile, so `1 - raisable` marks off that top share. A
    // `whim` of 0.85 or more just calls with a hand good enough to raise.
    if (own >= 1 - raisable && whim < 0.85) return raiseBy(situation, 0.6 + 0.4 * whim);
    if (own >= 1 - playable) return situation.options.toCall;
    return checkOrFold(situation.options);
}

std::optional<Chips> afterFlop(const Situation& situation, const Temperament& temperament, double whim) {
    const Chips toCall = situation.options.toCall;
    // The call's share of the pot once it is paid: 100 into 300 gives 0.25.
    const double odds = toCall / (situation.pot + toCall);
    // Whoever bets holds more than a random hand, and the more so the bigger the bet.
    const double rivals = std::min(situation.opponents, 3) + 5 * odds;
    // The power stands for beating several hands at once. A strength of 0.8 against one opponent
    // at odds of 0.25 is raised to 2.25 and falls to about 0.6.
    const double made = std::pow(strength(situation.hole, situation.board), rivals);
    const double chance = isDrawing(situation.hole, situation.board) ? std::max(made, DRAW_CHANCE) : made;

    const double worthRaising = (toCall > 0 ? 0.88 : 0.7) - 0.15 * temperament.aggression;
    // Bluffs happen only where checking is free; the 0.04 leaves a few even for a hopeless hand.
    const bool bluffs = toCall == 0 && situation.opponents <= 2 && whim < 0.4 * chance * temperament.aggression + 0.04;
    if ((chance >= worthRaising && whim < 0.85) || bluffs) return raiseBy(situation, 0.45 + 0.4 * whim);
    // Looseness moves the required chance from 1.2 times the odds down to 0.7 times.
    if (chance >= odds * (1.2 - 0.5 * temperament.looseness)) return toCall;
    return checkOrFold(situation.options);
}

} // namespace

std::optional<Chips> decide(const Situation& situation, const Temperament& temperament, double whim) {
    if (situation.allInOrFold) return shoveOrFold(situation, temperament);
    if (!situation.board.empty()) return afterFlop(situation, temperament, whim);

    const auto& options = situation.options;
    // The first test matters because `maxBet` shrinks to `toCall` when raising is barred, and then
    // says nothing about the stack.
    const bool isShort = options.maxBet > options.toCall && options.maxBet <= SHORT_STACK_BLINDS * situation.blinds.big;
    return isShort ? shoveOrFold(situation, temperament) : beforeFlop(situation, temperament, whim);
}

} // namespace fennimar::poker
