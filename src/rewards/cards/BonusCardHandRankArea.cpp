/*
 * Lays out the prize table as a grid of equal cells, filled row by row from the list of hands. The
 * server's items later replace names and prizes by position, while the example cards and rank
 * numbers stay.
 */
#include "rewards/cards/BonusCardHandRankArea.h"

#include <algorithm>
#include <array>

#include "platform/core/Numbers.h"
#include "rewards/cards/BonusCardHandRank.h"

namespace fennimar {

namespace {

constexpr int RANKS_PER_ROW = 3;
constexpr int RANKS_PER_COL = 3;

// The order sets both the place and the number of a cell, and items passed to updateHandRanks must
// follow it. Nine entries fill the three rows; a tenth would land below the area.
constexpr auto HAND_RANKS = std::to_array<BonusCardHandRank::HandRank>({
    {"One Pair", "2h 2s"},
    {"Two Pair", "4c 4d 2h 2c"},
    {"Three of a Kind", "3s 3h 3c"},
    {"Straight", "6d 5s 4h 3c 2d"},
    {"Flush", "Qc Tc 8c 5c 2c"},
    {"Full House", "Ks Kh Kc Td Ts"},
    {"Four of a Kind", "4s 4h 4c 4d"},
    {"Straight Flush", "Qh Jh Th 9h 8h"},
    {"Royal Flush", "Ah Kh Qh Jh Th"},
});

} // namespace

BonusCardHandRankArea::BonusCardHandRankArea(double width, double height) {
    const Size size{width / RANKS_PER_ROW, height / RANKS_PER_COL};
    for (int i = 0; i < countOf(HAND_RANKS); ++i) {
        // Index 5 gives row 1 and column 2, so with cells of 100 by 50 the Full House stands at
        // 200, 50 and is numbered 6.
        const int row = i / RANKS_PER_ROW;
        const int column = i % RANKS_PER_ROW;
        _cells.push_back(addChild(make<BonusCardHandRank>(HAND_RANKS[i], i + 1, size.width, size.height)));
        _cells.back()->setPosition(column * size.width, row * size.height);
    }
}

void BonusCardHandRankArea::updateHandRanks(const Fields& items) {
    // Items beyond the last cell are ignored.
    for (int i = 0; i < std::min(items.size(), countOf(_cells)); ++i) {
        const Fields item = items.list(i, '|');
        _cells[i]->updateDetails(item.text(0), item.number(1));
    }
}

} // namespace fennimar
