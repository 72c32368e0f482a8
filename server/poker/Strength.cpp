/*
 * Estimates how a hand stands against one random opposing hand, as a share from 0 to 1. Without a
 * board it ranks the hole cards among all starting hands by a points formula; with one it compares
 * them with the possible holdings on the cards shown so far. Cards still to come do not count in
 * `strength`, so `isDrawing` looks one card ahead for straights and flushes.
 */
#include "server/poker/Strength.h"

#include <algorithm>

#include "server/poker/HandValue.h"

namespace fennimar::poker {
namespace {

constexpr int FULL_BOARD = 5;
constexpr int OUTS_OF_A_DRAW = 8;

/// Orders starting hands closely enough to how often they win against one unknown hand.
double startingPoints(const HoleCards& hole) {
    const int high = std::max(hole[0].rank, hole[1].rank);
    const int low = std::min(hole[0].rank, hole[1].rank);
    // Pairs run from 50 points for twos to 86 for aces. A suited ace and king get 69.5, between
    // eights at 68 and nines at 71.
    if (high == low) return 44 + 3.0 * high;
    const double suited = hole[0].suit == hole[1].suit ? 3 : 0;
    // Neighbours gain 1.8 points, and a gap of four ranks or more gains nothing. The ace counts as
    // high only.
    const double connected = std::max(0, 4 - (high - low)) * 0.6;
    return 21 + 2.1 * high + 1.1 * low + suited + connected;
}

double startingStrength(const HoleCards& hole) {
    // Built on the first call and kept: the sorted points of all 1326 two-card hands.
    static const std::vector<double> ALL_POINTS = [] {
        const Cards cards = allCards();
        std::vector<double> points;
        for (std::size_t first = 0; first < cards.size(); ++first) {
            for (std::size_t second = 0; second < first; ++second)
                points.push_back(startingPoints({cards[first], cards[second]}));
        }
        std::ranges::sort(points);
        return points;
    }();
    // Many hands share the same points. Half of those ties count as beaten, which puts the hand in
    // the middle of its equals.
    const auto [from, to] = std::equal_range(ALL_POINTS.begin(), ALL_POINTS.end(), startingPoints(hole));
    const auto behind = static_cast<double>(from - ALL_POINTS.begin());
    return (behind + static_cast<double>(to - from) / 2) / static_cast<double>(ALL_POINTS.size());
}

Cards unseenCards(const Cards& seen) {
    Cards cards = allCards();
    for (const Card& card : seen) std::erase(cards, card);
    return cards;
}

/// Groups cards that play alike on this board, which cuts a thousand holdings to about a hundred.
std::vector<Cards> groupAlike(const Cards& cards, std::span<const Card> board) {
    std::array<int, SUITS> onBoard{};
    for (const Card& card : board) ++onBoard[static_cast<std::size_t>(card.suit)];
    // Two slots for each rank up to the ace, indexed by the rank itself; the last index used is 2
    // * 14 + 1 = 29.
    std::vector<Cards> groups(2 * (ACE + 1UL));
    for (const Card& card : cards) {
        // Two hole cards can complete a flush only if the board already shows three of the suit.
        // Otherwise the suit makes no difference to the value.
        const bool canFlush = onBoard[static_cast<std::size_t>(card.suit)] >= 3;
        groups[2 * card.rank + (canFlush ? 1 : 0)].push_back(card);
    }
    // Leaves no empty group, which `front` and `back` in `strength` rely on.
    std::erase_if(groups, [](const Cards& group) { return group.empty(); });
    return groups;
}

} // namespace

double strength(const HoleCards& hole, std::span<const Card> board) {
    if (board.empty()) return startingStrength(hole);

    Cards cards = combine(hole, board);
    const HandValue own(cards);
    // Must come before the loop, which overwrites the player's own two cards at the front of
    // `cards`.
    const auto groups = groupAlike(unseenCards(cards), board);
    double ahead = 0;
    double total = 0;
    for (std::size_t first = 0; first < groups.size(); ++first) {
        for (std::size_t second = 0; second <= first; ++second) {
            const auto size = static_cast<double>(groups[first].size());
            // Counts the holdings that this one comparison stands for: two cards from a group of 3
            // make 3, one each from groups of 3 and 4 make 12. A group of one paired with itself
            // makes 0, so the doubled card it yields has no weight.
            const double ways =
                first == second ? size * (size - 1) / 2 : size * static_cast<double>(groups[second].size());
            cards[0] = groups[first].front();
            // Taking `back` here and `front` above gives two different cards when both come from
            // one larger group.
            cards[1] = groups[second].back();
            const HandValue other(cards);
            if (own >= other) ahead += own == other ? ways / 2 : ways;
            total += ways;
        }
    }
    return ahead / total;
}

bool isDrawing(const HoleCards& hole, std::span<const Card> board) {
    if (board.empty() || board.size() >= FULL_BOARD) return false;
    Cards cards = combine(hole, board);
    if (HandValue(cards).category() >= Category::STRAIGHT) return false;

    const Cards unseen = unseenCards(cards);
    // A slot for the next card, added after `unseen` is worked out so that the placeholder is not
    // taken for a seen card.
    cards.emplace_back();
    const auto outs = std::ranges::count_if(unseen, [&cards](const Card& next) {
        cards.back() = next;
        const Category made = HandValue(cards).category();
        // Full houses and four of a kind lie between flush and straight flush in the enum and are
        // left out.
        return made == Category::STRAIGHT || made == Category::FLUSH || made >= Category::STRAIGHT_FLUSH;
    });
    // A straight open at both ends has 8 outs and counts; one missing an inner rank has 4 and does
    // not.
    return outs >= OUTS_OF_A_DRAW;
}

} // namespace fennimar::poker
