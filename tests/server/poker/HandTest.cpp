/*
 * Plays whole poker hands against `Hand` and checks who may act, which bets are accepted and where
 * the chips end up. Most tests fix the cards through `deal`, make the bets with `play` and let
 * `showDown` check through the remaining streets to the awards. The caller drives a hand in a set
 * order: bets until nobody is left to act, then `collectBets()`, then `dealStreet()` unless the
 * hand is over. A long random run checks the same rules without fixed cards, and a last table
 * checks the choices of `decide`.
 */
#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "server/poker/Deck.h"
#include "server/poker/Hand.h"
#include "server/poker/Strategy.h"

namespace fennimar::poker {
namespace {

constexpr Blinds BLINDS{5, 10};

/// Seats count from 0, and seat 0 has the button.
Hand deal(const std::vector<Chips>& stacks, std::string_view holes = "As Ah Ks Kh Qs Qh Js Jh",
          std::string_view board = "2c 3d 7c 8d 9s") {
    // Seat n holds cards 2n and 2n+1, so seat 1 gets the Kings. The default cards serve four
    // seats, and `at` throws if there are more. On the default board a lower seat beats every
    // higher one, which the expected winners below rely on.
    const Cards cards = parseCards(holes);
    std::vector<Player> players;
    for (std::size_t seat = 0; seat < stacks.size(); ++seat) {
        players.push_back({static_cast<int>(seat), stacks[seat], {cards.at(2 * seat), cards.at(2 * seat + 1)}});
    }
    return {players, 0, BLINDS, parseCards(board)};
}

// The chips are what a seat adds now, not its total for the street: a small blind of 5 that calls
// 55 adds 50.
void play(Hand& hand, const std::vector<std::pair<int, Chips>>& bets) {
    for (const auto& [seat, chips] : bets) ASSERT_TRUE(hand.bet(seat, chips)) << "seat " << seat << " adds " << chips;
}

/// Checks the hand down, and returns each pot's winners with their chips.
std::vector<std::vector<std::pair<int, Chips>>> showDown(Hand& hand) {
    // Bets are collected before the first look at `isOver()`, since the betting made by the test
    // is still on the table. A bet of 0 is a check, so the inner loop ends when nobody is left to
    // act.
    for (hand.collectBets(); !hand.isOver(); hand.collectBets()) {
        hand.dealStreet();
        while (hand.actor() && hand.bet(*hand.actor(), 0)) {
        }
    }
    std::vector<std::vector<std::pair<int, Chips>>> pots;
    for (const Award& award : hand.awards()) {
        pots.emplace_back();
        for (const auto& [seat, chips] : award.shares) pots.back().emplace_back(seat, chips);
    }
    return pots;
}

using Winners = decltype(showDown(std::declval<Hand&>()));

TEST(Hand, HeadsUpTheButtonPostsTheSmallBlindAndActsFirstOnlyBeforeTheFlop) {
    Hand hand = deal({100, 100});
    EXPECT_EQ(hand.player(0).bet, 5);
    EXPECT_EQ(hand.bet(0, 5), Action::CALL);
    EXPECT_EQ(hand.options(1).maxBet, 90) << "the big blind may still raise";
    EXPECT_EQ(hand.bet(1, 0), Action::CHECK);
    EXPECT_FALSE(hand.actor());
    hand.collectBets();
    hand.dealStreet();
    EXPECT_EQ(hand.actor(), 1);
}

TEST(Hand, RefusesBetsOutOfTurnOrAgainstTheRules) {
    Hand hand = deal({500, 500, 500, 500});
    EXPECT_FALSE(hand.bet(0, 10));
    // Seat 3 acts first, left of the big blind. Going from 10 to 40 is a raise of 30, so seat 0
    // must add 40 to call or at least 70 to raise. That rules out 41 and 69, while 70.5 is no
    // whole number and 501 is more than the stack.
    EXPECT_EQ(hand.bet(3, 40), Action::RAISE);
    for (const Chips chips : {0.0, 39.0, 41.0, 69.0, 70.5, 501.0, -40.0, std::nan(""), HUGE_VAL}) {
        EXPECT_FALSE(hand.bet(0, chips)) << chips;
    }
    EXPECT_EQ(hand.bet(0, 70), Action::RAISE);
}

TEST(Hand, AShortAllInDoesNotReopenTheBettingUnlessSeveralMakeAFullRaise) {
    Hand once = deal({55, 500, 500, 500});
    // Seat 0 goes from 40 to 55, only 15 more where a full raise is 30. Seat 3 has already acted
    // and may therefore just add the missing 15, while seat 2 keeps its right to raise.
    play(once, {{3, 40}, {0, 55}, {1, 50}});
    EXPECT_EQ(once.options(2).maxBet, 490) << "has not acted yet";
    EXPECT_EQ(once.options(2).minRaise, 30);
    play(once, {{2, 45}});
    EXPECT_FALSE(once.bet(3, 100));
    EXPECT_EQ(once.bet(3, 15), Action::CALL);

    Hand twice = deal({55, 70, 500, 500});
    // Two short all-ins, to 55 and then 70, together put seat 3 a full 30 behind its 40, so it may
    // raise again.
    play(twice, {{3, 40}, {0, 55}, {1, 65}, {2, 60}});
    EXPECT_EQ(twice.bet(3, 100), Action::RAISE);
}

TEST(Hand, AllInsWinOnlyWhatTheyMatchedAndTheUncalledRestGoesBack) {
    Hand hand = deal({20, 50, 80, 200});
    // With the blinds the seats have put in 20, 50, 80 and 200. The pots are 4 x 20 = 80, 3 x 30 =
    // 90 and 2 x 30 = 60, and the 120 that nobody matched returns to seat 3.
    play(hand, {{3, 200}, {0, 20}, {1, 45}, {2, 70}});
    EXPECT_EQ(showDown(hand), (Winners{{{0, 80}}, {{1, 90}}, {{2, 60}}}));
    EXPECT_EQ(hand.player(3).stack, 120);
}

TEST(Hand, TheOddChipGoesToTheFirstWinnerLeftOfTheButton) {
    Hand hand = deal({100, 100, 100}, "As Kh 4s 4h Ah Ks");
    // The pot is 10 + 5 + 10 = 25 and both remaining seats hold Ace-King. Seat 2 comes before the
    // button going left, so it gets 13 and seat 0 gets 12.
    play(hand, {{0, 10}});
    hand.fold(1);
    play(hand, {{2, 0}});
    EXPECT_EQ(showDown(hand), (Winners{{{2, 13}, {0, 12}}}));
}

TEST(Hand, NobodyIsAskedToCallMoreThanAShortBigBlindPosted) {
    Hand hand = deal({100, 3});
    // The button's small blind of 5 already covers the 3 posted. The 2 too many come back, leaving
    // 97, and the pot of 6 shows only in the awards: `stack` does not include winnings.
    EXPECT_FALSE(hand.actor());
    EXPECT_EQ(showDown(hand), (Winners{{{0, 6}}}));
    EXPECT_EQ(hand.player(0).stack, 97);
}

TEST(Hand, TenThousandRandomHandsNeitherMakeNorLoseAChipAndNeverStall) {
    std::mt19937 random(7);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    for (int round = 0; round < 10'000; ++round) {
        Deck deck(random);
        std::vector<Player> players;
        Chips total = 0;
        for (int seat = 0, count = 2 + below(8); seat < count; ++seat) {
            const Cards hole = deck.drawUpTo(2);
            // Stacks run from 1 to 30 or from 1 to 400 chips, so that all-ins, some below a blind,
            // come up often.
            players.push_back({seat, 1.0 + below(below(2) ? 30 : 400), {hole[0], hole[1]}});
            total += players.back().stack;
        }
        const int count = static_cast<int>(players.size());
        Hand hand(players, below(count), BLINDS, deck.drawUpTo(5));

        for (int steps = 0;; hand.dealStreet()) {
            while (const auto actor = hand.actor()) {
                ASSERT_LT(++steps, 2000) << "round " << round;
                const auto [toCall, minRaise, maxBet] = hand.options(*actor);
                switch (below(10)) {
                    case 0: hand.fold(below(count)); break;
                    case 1: ASSERT_TRUE(hand.fold(*actor)); break;
                    case 2: ASSERT_TRUE(hand.bet(*actor, maxBet)); break;
                    case 3: ASSERT_TRUE(hand.bet(*actor, std::min(toCall + minRaise, maxBet))); break;
                    case 4:
                    // These bets may be out of turn, negative or in half chips, so the result is
                    // ignored: whether refused or taken, they must not upset the totals. The
                    // amounts taken from `options` in the other cases must be accepted.
                    case 5: hand.bet(below(count), below(200) / 2.0 - 10); break;
                    default: ASSERT_TRUE(hand.bet(*actor, toCall));
                }
            }
            hand.collectBets();
            if (hand.isOver()) break;
        }

        for (const Player& player : hand.players()) {
            ASSERT_GE(player.stack, 0);
            total -= player.stack;
        }
        for (const Award& award : hand.awards()) {
            for (const auto& [seat, chips] : award.shares) {
                ASSERT_FALSE(hand.player(seat).folded);
                total -= chips;
            }
        }
        // Whole chips are exact in floating point, so the sum can be compared with 0 without a
        // tolerance.
        ASSERT_EQ(total, 0) << "round " << round;
    }
}

TEST(Strategy, PlaysGoodCardsAndLetsBadOnesGo) {
    struct Case {
        const char* hole;
        const char* board;
        Chips toCall;
        std::string_view expected;
    };
    const Case cases[] = {
        {"As Ah", "", 10, "raise"},        {"As Ah", "", 1000, "call"},       {"7s 2h", "", 30, "fold"},
        {"7s 2h", "", 0, "call"},          {"Js 8h", "", 1000, "fold"},       {"9s 9h", "9d 5c 2h", 20, "raise"},
        {"7s 3h", "Ad Kc Th", 40, "fold"}, {"7h 3h", "Ah Kc Th", 15, "call"},
    };
    for (const auto& [hole, board, toCall, expected] : cases) {
        const Cards cards = parseCards(hole);
        const Situation situation{{cards[0], cards[1]}, parseCards(board), {toCall, 10, 1000}, 50 + toCall, BLINDS, 2};
        const auto chips = decide(situation, {}, 0.5);
        // No value is a fold and exactly `toCall` is a call, which with nothing to pay is a check.
        // Anything else counts as a raise.
        EXPECT_EQ(!chips ? "fold" : *chips == toCall ? "call" : "raise", expected) << hole << " on " << board;
    }
}

} // namespace
} // namespace fennimar::poker
