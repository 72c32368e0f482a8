/*
 * Formats a cash table's stakes for its row, with both blinds joined in one cell.
 */
#include "lobby/tables/HoldEmRoomData.h"

#include "shell/text/MoneyUtil.h"

namespace fennimar {

std::vector<std::string> HoldEmRoomData::cellTexts() const {
    using MoneyUtil::chips;
    return {chips(_stakes.minBlind) + " / " + chips(maxBlind()), chips(minBuyIn()), chips(maxBuyIn()), players()};
}

} // namespace fennimar
