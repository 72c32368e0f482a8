/*
 * Checks the ranking of hands mostly by brute force, comparing the quick answers of `HandValue`,
 * `bestFive` and `strength` with a count over every combination. `forEachHand` supplies the
 * combinations by refilling one shared hand, which the visitor reads through its own reference.
 * Small tables then pin down the order, the wording and the kickers. The random generators have
 * fixed seeds, so each run starts from the same state.
 */
#include <random>

#include <gtest/gtest.h>

#include "server/poker/Deck.h"
#include "server/poker/HandValue.h"
#include "server/poker/Strength.h"

namespace fennimar::poker {
namespace {

HandValue valueOf(std::string_view codes) {
    return HandValue(parseCards(codes));
}

HoleCards holeOf(std::string_view codes) {
    const Cards cards = parseCards(codes);
    return {cards.at(0), cards.at(1)};
}

/// Calls `visit` with every way to fill `hand` from `place` on with cards from `first` on.
template <typename Visit>
void forEachHand(const Cards& cards, Cards& hand, const Visit& visit, std::size_t place = 0, std::size_t first = 0) {
    // Positions only rise, so each combination comes once and in one order: four cards and two
    // places give 01, 02, 03, 12, 13 and 23. A branch that runs out of cards ends without a visit.
    if (place == hand.size()) return visit();
    for (std::size_t card = first; card < cards.size(); ++card) {
        hand[place] = cards[card];
        forEachHand(cards, hand, visit, place + 1, card + 1);
    }
}

TEST(HandValue, FindsTheKnownCountsAmongAllFiveCardHands) {
    std::array<int, 10> counts{};
    // The score is used as an index without a bounds check, so it has to stay below 2^24.
    std::vector<char> seen(1 << 24);
    int distinct = 0;
    Cards hand(5);
    forEachHand(allCards(), hand, [&] {
        const HandValue value(hand);
        ++counts[static_cast<std::size_t>(value.category())];
        if (seen[value.score()] == 0) ++distinct;
        seen[value.score()] = 1;
    });
    EXPECT_EQ(distinct, 7462);
    // The counts run from high card up to royal flush and add up to all 2,598,960 hands. The 36
    // are the straight flushes without the 4 royal ones.
    EXPECT_EQ(counts, (std::array{1302540, 1098240, 123552, 54912, 10200, 5108, 3744, 624, 36, 4}));
}

TEST(HandValue, SevenCardsAreWorthTheirBestFive) {
    std::mt19937 random(1);
    for (int round = 0; round < 3000; ++round) {
        const Cards seven = Deck(random).drawUpTo(7);
        HandValue best;
        Cards five(5);
        // Seven cards hold 21 hands of five. `best` starts as a default value, which must not rank
        // above a real hand.
        forEachHand(seven, five, [&] { best = std::max(best, HandValue(five)); });
        ASSERT_EQ(HandValue(seven), best) << joinCards(seven, ' ');

        five.clear();
        // `bestFive` gives positions within `seven`, not cards, so they are looked up before the
        // hand is valued again.
        for (const int position : bestFive(seven)) five.push_back(seven.at(position));
        ASSERT_EQ(five.size(), 5U);
        ASSERT_EQ(HandValue(five), best) << joinCards(seven, ' ');
    }
}

TEST(HandValue, RanksAndDescribesHands) {
    const std::pair<const char*, const char*> rising[] = {
        {"Ah Qd 9c 5s 3h", "Ace high"},
        {"6h 6d 9c 5s 3h", "a pair of Sixes"},
        {"Kh Kd 2c 2s Ah", "two pair (Kings and Twos)"},
        {"Kh Kd 3c 3s 2h", "two pair (Kings and Threes)"},
        {"2h 2d 2c 5s 3h", "three Twos"},
        {"Ah 2d 3c 4s 5h", "a straight to the Five"},
        {"6h 2d 3c 4s 5h", "a straight to the Six"},
        {"7h 2h 3h 4h 5h", "a flush to the Seven"},
        {"3h 3d 3c As Ah", "Threes full of Aces"},
        {"4h 4d 4c 2s 2h", "Fours full of Twos"},
        {"2h 2d 2c 2s 3h", "four Twos"},
        {"Ah 2h 3h 4h 5h", "a straight flush to the Five"},
        {"Ah Kh Qh Jh Th", "a royal flush"},
    };
    // Each row must beat the one above it, so a new row belongs at its place in the ranking. The
    // Ace counts low in the straight to the Five, which therefore loses to the straight to the
    // Six.
    HandValue previous;
    for (const auto& [codes, description] : rising) {
        EXPECT_EQ(valueOf(codes).description(), description);
        EXPECT_GT(valueOf(codes), previous) << codes;
        previous = valueOf(codes);
    }
}

TEST(HandValue, NamesAKickerOnlyWhenOneDecided) {
    const HandValue aces = valueOf("Ah Ad Kc Qs 3h");
    // Both have Aces and a King, so the Queen against the Jack decides. In the next two cases the
    // pair itself decides, and there is no kicker to name.
    EXPECT_EQ(aces.kickerAgainst(valueOf("As Ac Kd Js 3d")), "Queen");
    EXPECT_EQ(aces.kickerAgainst(valueOf("Ks Kd Ac Js 3d")), "");
    EXPECT_EQ(aces.kickerAgainst(valueOf("As Kd 9c Js 3d")), "");
}

TEST(Strength, IsTheShareOfHoldingsBeaten) {
    std::mt19937 random(2);
    for (int round = 0; round < 30; ++round) {
        Deck deck(random);
        const Cards own = deck.drawUpTo(2);
        const Cards board = deck.drawUpTo(3 + round % 3);
        const HandValue value(combine({own[0], own[1]}, board));
        double ahead = 0;
        double total = 0;
        Cards other(2);
        // Drawing the rest of the deck leaves every card a rival could hold: 47 with three on the
        // board, which makes 1081 holdings. A tie counts as half a win.
        forEachHand(deck.drawUpTo(50 - board.size()), other, [&] {
            const HandValue rival(combine({other[0], other[1]}, board));
            if (value >= rival) ahead += value == rival ? 0.5 : 1;
            ++total;
        });
        EXPECT_DOUBLE_EQ(strength({own[0], own[1]}, board), ahead / total);
    }
    EXPECT_GT(strength(holeOf("As Ah"), {}), 0.99);
    EXPECT_GT(strength(holeOf("As Ks"), {}), 0.93);
    EXPECT_LT(strength(holeOf("7s 2h"), {}), 0.15);
}

} // namespace
} // namespace fennimar::poker
