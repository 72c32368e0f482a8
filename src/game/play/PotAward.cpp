/*
 * Reads one pot's award from a reply. The first piece of the list gives the pot's index, and
 * winnerOf() turns each later one into a winner, with cards and texts only if the hand was shown.
 */
#include "game/play/PotAward.h"

#include "game/play/SeatRecord.h"
#include "platform/core/Numbers.h"

namespace fennimar {

namespace {

// Position 4 is not read, hence the jump to 5.
enum WinnerField { USER, SEAT, AMOUNT, SHOWN, BEST_FIVE = 5, HAND, KICKER, TITLE };

constexpr int HOLE_CARD_COUNT = 2;

PotWinner winnerOf(const Fields& record) {
    PotWinner winner{.userId = record.integer(USER),
                     .seat = record.integer(SEAT),
                     .amount = record.number(AMOUNT),
                     .showsHand = record.number(SHOWN) > 0};
    if (!winner.showsHand) return winner;

    for (const std::string& text : record.list(BEST_FIVE, ',')) {
        // Numbers 0 and 1 are hole cards and higher ones are board slots moved up by 2:
        // "0,2,3,5,6" gives hole card 0 and slots 0, 1, 3 and 4.
        if (const int card = toInteger(text); card < HOLE_CARD_COUNT) {
            winner.holeCards.push_back(card);
        } else {
            winner.boardCards.push_back(card - HOLE_CARD_COUNT);
        }
    }
    const std::string kicker = record.text(KICKER).empty() ? "" : " with " + record.text(KICKER) + " kicker";
    winner.handText = record.text(HAND) + kicker;
    winner.title = record.text(TITLE) + kicker;
    return winner;
}

} // namespace

PotAward PotAward::from(const Reply& reply) {
    const Fields items = reply.list(2, ';');
    PotAward award{.potIndex = items.integer(0), .total = reply.number(3)};
    for (int index = 1; index < items.size() && countOf(award.winners) < SEAT_COUNT; ++index) {
        // SHOWN is the last field that a winner without a shown hand needs.
        if (const Fields record = items.list(index, ':'); record.has(SHOWN)) award.winners.push_back(winnerOf(record));
    }
    return award;
}

std::string PotAward::potName() const {
    return potIndex == 0 ? "Main Pot" : "Side Pot " + std::to_string(potIndex);
}

} // namespace fennimar
