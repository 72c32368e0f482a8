/*
 * Reduces up to seven cards to one integer that orders poker hands by plain comparison. `scoreOf`
 * gathers the ranks into bit masks, tests the categories from the strongest down and lets `Score`
 * pack the category above five four-bit ranks. The accessors of `HandValue` unpack the same layout
 * to name the hand and its kicker. `bestFive` needs no knowledge of categories: it drops cards as
 * long as the value stays the same.
 */
#include "server/poker/HandValue.h"

#include <bit>

#include <fmt/core.h>

namespace fennimar::poker {
namespace {

/// One bit for each rank, at the rank's own position.
using Ranks = unsigned;

constexpr int HAND_SIZE = 5;
// Four bits hold values up to 15, enough for the ace at 14.
constexpr int RANK_BITS = 4;

struct CategoryFacts {
    std::string_view name;
    /// {0} is the first deciding rank, {1} its plural and {2} the plural of the second.
    std::string_view description;
    /// The deciding ranks from this place on are side cards.
    int firstKicker;
};

// Indexed by the value of `Category`, so the order must match the enum. A `firstKicker` of
// `HAND_SIZE` means that the category has no side cards.
constexpr std::array<CategoryFacts, 10> CATEGORIES{{
    {"High Card", "{0} high", 1},
    {"Pair", "a pair of {1}", 1},
    {"Two Pair", "two pair ({1} and {2})", 2},
    {"Three of a Kind", "three {1}", 1},
    {"Straight", "a straight to the {0}", HAND_SIZE},
    {"Flush", "a flush to the {0}", HAND_SIZE},
    {"Full House", "{1} full of {2}", HAND_SIZE},
    {"Four of a Kind", "four {1}", 1},
    {"Straight Flush", "a straight flush to the {0}", HAND_SIZE},
    {"Royal Flush", "a royal flush", HAND_SIZE},
}};

const CategoryFacts& factsOf(Category category) {
    return CATEGORIES.at(static_cast<std::size_t>(category));
}

std::string rankName(int rank) {
    static constexpr std::array NAMES{"Two",  "Three", "Four", "Five",  "Six",  "Seven", "Eight",
                                      "Nine", "Ten",   "Jack", "Queen", "King", "Ace"};
    // Rank 0 marks a place that the score left unfilled, and gets an empty name.
    return rank < TWO ? "" : NAMES.at(rank - TWO);
}

std::string pluralName(int rank) {
    return rankName(rank) + (rank == 6 ? "es" : "s");
}

int highest(Ranks ranks) {
    return static_cast<int>(std::bit_width(ranks)) - 1;
}

/// The top ranks of all the straights in `ranks`.
Ranks straightsIn(Ranks ranks) {
    const Ranks all = ranks | (ranks >> ACE << 1); // the ace also plays below the two
    // A bit survives only if the four ranks below it are set too. A-2-3-4-5 sets bits 1 to 5 and
    // leaves bit 5, a straight to the five.
    return all & all << 1 & all << 2 & all << 3 & all << 4;
}

/// Builds a score from the most telling rank down, using each rank once.
class Score {
public:
    explicit Score(Category category) : _value(static_cast<int>(category) << HAND_SIZE * RANK_BITS) {}

    // Skips ranks already used, so `singles` can be passed after `pairs` without repeating the
    // pair. It stops early when the ranks run out, leaving the remaining places 0. A pair of nines
    // with ace, king and four packs as 1, 9, 14, 13, 4, 0.
    Score& then(Ranks ranks, int count = 1) {
        for (; count > 0 && (ranks & ~_used) != 0; --count) {
            const int rank = highest(ranks & ~_used);
            _used |= 1U << rank;
            _value |= rank << --_placesLeft * RANK_BITS;
        }
        return *this;
    }

    int value() const { return _value; }

private:
    int _value;
    int _placesLeft = HAND_SIZE;
    Ranks _used = 0;
};

Score scoreOf(std::span<const Card> cards) {
    std::array<Ranks, SUITS> suits{};
    Ranks singles = 0, pairs = 0, threes = 0, fours = 0; // each holds the ranks seen at least that often
    for (const Card& card : cards) {
        const Ranks bit = 1U << card.rank;
        suits[static_cast<std::size_t>(card.suit)] |= bit;
        // These four lines must run from `fours` down to `singles`: each reads the mask as it was
        // before this card, or one card would count twice.
        fours |= threes & bit;
        threes |= pairs & bit;
        pairs |= singles & bit;
        singles |= bit;
    }
    Ranks flush = 0;
    for (const Ranks suit : suits) {
        // Among seven cards at most one suit can reach five.
        if (std::popcount(suit) >= HAND_SIZE) flush = suit;
    }

    using enum Category;
    // Looks for the straight within the flush suit alone, since a straight and a flush made of
    // different cards are no straight flush.
    if (const Ranks tops = straightsIn(flush))
        return Score(highest(tops) == ACE ? ROYAL_FLUSH : STRAIGHT_FLUSH).then(tops);
    if (fours) return Score(FOUR_OF_A_KIND).then(fours).then(singles);
    // `threes` is a subset of `pairs`, so a second rank in `pairs` completes the full house. With
    // K-K-K-4-4-4-9 the kings are used first and the fours then fill the pair.
    if (threes && std::popcount(pairs) > 1) return Score(FULL_HOUSE).then(threes).then(pairs);
    if (flush) return Score(FLUSH).then(flush, HAND_SIZE);
    if (const Ranks tops = straightsIn(singles)) return Score(STRAIGHT).then(tops);
    if (threes) return Score(THREE_OF_A_KIND).then(threes).then(singles, 2);
    // With three pairs, the lowest is still in `singles` and may be the side card: A-A-K-K-Q-Q-J
    // keeps a queen.
    if (std::popcount(pairs) > 1) return Score(TWO_PAIR).then(pairs, 2).then(singles);
    if (pairs) return Score(PAIR).then(pairs).then(singles, 3);
    return Score(HIGH_CARD).then(singles, HAND_SIZE);
}

} // namespace

std::string_view categoryName(Category category) {
    return factsOf(category).name;
}

HandValue::HandValue(std::span<const Card> cards) : _score(scoreOf(cards).value()) {}

Category HandValue::category() const {
    return static_cast<Category>(_score >> HAND_SIZE * RANK_BITS);
}

int HandValue::rankAt(int place) const {
    // Place 0 is the most telling rank, in the highest four bits below the category.
    return _score >> (HAND_SIZE - 1 - place) * RANK_BITS & ((1 << RANK_BITS) - 1);
}

std::string HandValue::description() const {
    return fmt::format(fmt::runtime(factsOf(category()).description), rankName(rankAt(0)), pluralName(rankAt(0)),
                       pluralName(rankAt(1)));
}

std::string HandValue::kickerAgainst(const HandValue& other) const {
    if (category() != other.category()) return "";
    for (int place = 0; place < HAND_SIZE; ++place) {
        if (rankAt(place) == other.rankAt(place)) continue;
        // The first difference decides. Kings and fours with a queen against the same pairs with a
        // jack differ at place 2, which gives "Queen"; a difference in the pairs themselves gives
        // nothing.
        return place >= factsOf(category()).firstKicker ? rankName(rankAt(place)) : "";
    }
    return "";
}

std::vector<int> bestFive(std::span<const Card> cards) {
    const HandValue best(cards);
    Cards kept(cards.begin(), cards.end());
    std::vector<int> positions;
    std::size_t next = 0;
    for (int position = 0; position < std::ssize(cards); ++position) {
        Cards without = kept;
        without.erase(without.begin() + static_cast<std::ptrdiff_t>(next));
        // `kept[next]` is the card at `position`, because dropping a card moves the following one
        // into its place. Five cards or fewer are all kept.
        if (kept.size() > HAND_SIZE && HandValue(without) == best) {
            kept = std::move(without);
        } else {
            positions.push_back(position);
            ++next;
        }
    }
    return positions;
}

} // namespace fennimar::poker
