/*
 * Lays the ten poker hands out in two columns of five. The order of the examples fixes the number
 * each hand gets, its column and its row.
 */
#include "social/support/Screen_Support_HandRanks.h"

#include "platform/core/Text.h"
#include "shell/text/StringData.h"
#include "social/support/HandRanksHand.h"

namespace fennimar {

namespace {

// With HANDS_IN_A_COLUMN the rows end at 0.02 + 5 * 0.194 = 0.99 of the height, just inside the
// page.
constexpr int HANDS_IN_A_COLUMN = 5;
/// Of the page's height.
constexpr double TOP_MARGIN = 0.02;
constexpr double ROW_HEIGHT = 0.194;

// The cards are codes of rank and suit with a single space between them, since they are split at
// spaces.
struct Example {
    std::string_view titleId;
    std::string_view cards;
};

constexpr Example EXAMPLES[] = {
    {"HAND_RANK_ROYAL_FLUSH", "Th Jh Qh Kh Ah"}, {"HAND_RANK_STRAIGHT_FLUSH", "6s 7s 8s 9s Ts"},
    {"FOUR_OF_A_KIND", "Qh Qs Qd Qc 6d"},        {"HAND_RANK_FULL_HOUSE", "Ah Ac Ad Kh Ks"},
    {"HAND_RANK_FLUSH", "4h 7h 9h Jh Kh"},       {"HAND_RANK_STRAIGHT", "4s 5c 6d 7h 8s"},
    {"THREE_OF_A_KIND", "Ah Ad As 7d 3c"},       {"TWO_PAIR", "9h 9s Jh Js 5c"},
    {"HAND_RANK_ONE_PAIR", "Kh Ks 8s 9s 4d"},    {"HIGH_CARD", "As Qh Th 6d 3d"},
};

} // namespace

void Screen_Support_HandRanks::initialize() {
    const double half = width() / 2;
    int index = 0;
    for (const auto& [titleId, cards] : EXAMPLES) {
        const auto hand = addChild(make<HandRanksHand>(index + 1, StringData::getString(titleId)));
        hand->setCards(split(cards, ' '));
        // Index 7 falls in the right column, row 2, at 0.408 of the height.
        hand->setX(index < HANDS_IN_A_COLUMN ? (half - hand->width()) / 2 : half);
        hand->setY((TOP_MARGIN + index % HANDS_IN_A_COLUMN * ROW_HEIGHT) * height());
        ++index;
    }
}

} // namespace fennimar
