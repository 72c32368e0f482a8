/*
 * Carries a hand across the felt, from the start through the streets and the showdown to the award
 * and the clearing. The room variable "turnProgress" marks the phases, while the server's replies
 * bring cards, pots and winners. An award schedules `cleanTable`, and a new hand that comes first
 * runs it at once. `_clientReady` goes along to the views, so that a table catching up is not
 * animated.
 */
#include "game/Table.h"
#include "game/play/PotAward.h"
#include "game/play/SharedViews.h"
#include "game/play/TableLog.h"
#include "game/play/TablePots.h"
#include "game/play/TableSeats.h"
#include "platform/core/Text.h"
#include "platform/motion/Clock.h"
#include "session/ServerConnection.h"
#include "shell/SoundManager.h"
#include "shell/text/MoneyUtil.h"
#include "shell/text/StringData.h"
#include "style/Resource.h"
#include "table/cards/TableCards.h"
#include "table/cards/UserCards.h"
#include "table/felt/DealerChip.h"
#include "table/felt/TableLight.h"
#include "table/felt/TableText.h"
#include "table/seats/UserDetailsBox.h"

namespace fennimar {

using namespace SharedViews;

namespace {

/// From an award to the clearing of the felt.
constexpr double CLEARING_DELAY = 2.6;

} // namespace

void Table::roomTurnProgressChanged() {
    const TurnStatus status{_room->integerVariable("turnProgress")};
    // The exchange stores the new status and yields the old one. Going from 1 to 2 passes on,
    // while a repeated 2 returns here, so a hand is not logged or cleaned twice.
    if (status == std::exchange(_turnStatus, status)) return;

    if (status == TurnStatus::RUNNING) {
        _log->newHand();
        cleanTable();
    } else if (status == TurnStatus::DECIDED) {
        showTableDetails();
    } else {
        tellIfLeftAlone();
    }
    buttonStrip().setScreenShotButtonState(status > TurnStatus::NO_HAND);
}

void Table::handleStart(const std::string& gameId) {
    // After the background, the last hand's award comes later than this hand's variables.
    if (_clearing) {
        // `cleanTable` also clears the seats, so the records are read again to put back the new
        // hand's cards and bets.
        cleanTable();
        updateUserList();
    }
    _log->gameId(gameId);
    perRun<LastHand>() = {gameId, _room->getName()};
    dispatch(TABLE_INFO_UPDATED);
    updateTurnAt();
    SoundManager::Instance().playSound(Resource::SFX_SHUFFLE);
    ownBox().setHasRefilled(false);
}

void Table::handleDealer(int sfid) {
    // A dealer without a seat leaves the chip where it was. `_currentDealer` keeps the server's
    // seat number and is rotated on use, so `updateUserList` can place the chip again after the
    // table has turned.
    if (const int seat = _seats->seatOf(sfid); isSeat(seat)) _currentDealer = seat;
    _dealerChip->setSeatIndex(_seats->getRotatedSeatIndex(_currentDealer));
}

void Table::handleGamePacket(const Fields& cards) {
    // Index 1 exists only if there are two cards.
    if (!cards.has(1)) return;
    _log->dealt(cards);
    if (isSeated()) ownBox().cards().setCards(cards.text(0), cards.text(1));
}

void Table::dealStreet(const Street& street, const Fields& cards) {
    // Too short a list is dropped whole, so no street is dealt in part.
    if (cards.size() < street.cardCount) return;
    std::vector<TableCardData> dealt;
    dealt.reserve(street.cardCount);
    // The list holds this street's cards alone, counted from 0. TURN{3, 1} puts card 0 into slot
    // 3, FLOP{0, 3} puts cards 0 to 2 into slots 0 to 2.
    for (int index = 0; index < street.cardCount; ++index)
        dealt.push_back({street.firstSlot + index, cards.text(index)});
    _tableCards->setTableCards(_clientReady, dealt);

    if (street.cardCount == 1) SoundManager::Instance().playSound(Resource::SFX_DEAL);
    updateTurnAt();
    _tableText->setText(StringData::getString(street.nameId));
}

void Table::handleHandRank(int strength, const std::string& hand) {
    // The rank comes with the board card that makes it: the meter names it once the player can see that card.
    _tableCards->whenDealt(guarded([strength, hand] {
        strengthMeter().setStrength(strength);
        strengthMeter().setHand(hand);
    }));
}

void Table::handlePots(const Fields& amounts, bool moveUserStashes) {
    _pots->setAmounts(amounts, _clientReady);
    // During catch-up the bets do not fly; `applyRecord` sets or hides the stashes from the
    // records.
    if (moveUserStashes && _clientReady) _seats->gatherBets(_felt.at(DEALER_POSITION));
}

void Table::handleGameStateShowdown(const std::vector<Fields>& records) {
    if (isSeated()) setCanLeave(false);
    // Takes over the room's turn without starting it, so that `handleClientReady` finds no
    // difference and does not start a turn after the showdown.
    _turnAtId = turnAt();
    stopTurnTimer();
    showTableDetails();

    for (const Fields& shown : records) {
        const int seat = _seats->seatOf(shown.integer(0));
        const Fields cards = shown.list(2, ',');
        // The player's own cards came with `handleGamePacket`. A record with a single card is
        // skipped as well.
        if (!isSeat(seat) || seat == _seats->ownSeat() || !cards.has(1)) continue;
        if (const auto record = recordOf(seat); record && record->holdsCards()) {
            _seats->box(seat).cards().setCards(cards.text(0), cards.text(1));
        }
    }
    _tableText->setText(StringData::getString("GAME_SHOWDOWN"));
}

void Table::handleGameStateWin(const PotAward& award) {
    if (award.potIndex < 0 || award.winners.empty()) return;
    showTableDetails();
    // Picks the pot first, since `payWhole` and `payShare` are not told which one they pay from.
    _pots->beginAward(award.potIndex);
    for (const PotWinner& winner : award.winners) payWinner(award, winner);
    announceWinner(award);

    // Several pots may be awarded in a row, and the delay counts from the last: awards at 0 and 1
    // second clear the felt at 3.6.
    _clearing.cancel();
    _clearing = clock().after(CLEARING_DELAY, guarded(&Table::cleanTable));
    SoundManager::Instance().playSound(Resource::SFX_WINNER);
}

void Table::payWinner(const PotAward& award, const PotWinner& winner) {
    // `NO_SEAT` if the winner has left the room. With a shown hand the award's own seat then
    // stands in: a winner gone from seat 3 still has the chips sent there, but gets no "WINNER"
    // label.
    const int heldSeat = _room->getUser(winner.userId) ? _seats->seatOf(winner.userId) : NO_SEAT;
    _log->award(award.potName(), winner, heldSeat);
    if (!winner.showsHand) {
        if (winner.userId == PotWinner::NOBODY) _pots->payWhole(_felt.at(DEALER_POSITION));
        if (isSeat(heldSeat)) _pots->payWhole(_seats->chipPoint(heldSeat));
        return;
    }

    _tableText->setText(toUpper(winner.title));
    const int seat = isSeat(heldSeat) ? heldSeat : winner.seat;
    if (!isSeat(seat)) return;
    if (isSeat(heldSeat)) _seats->box(seat).detailsBox().updateTurnString("WINNER");
    if (award.isSplit()) {
        _pots->payShare(winner.amount, _seats->chipPoint(seat));
    } else {
        _pots->payWhole(_seats->chipPoint(seat));
    }
    _seats->box(seat).cards().highlightCards(winner.holeCards, _clientReady);
    _tableCards->highlightCards(winner.boardCards);
}

// Needs at least one winner, which `handleGameStateWin` has checked. For a pot split by two, the
// pot's name takes the winner's place and the line below reads "SPLIT 2 WAYS".
void Table::announceWinner(const PotAward& award) {
    const PotWinner& first = award.winners.front();
    HandWinnerDetails details{.winningHand = toUpper(first.title), .winAmount = MoneyUtil::chips(award.total)};
    if (award.isSplit()) {
        details.winnerName = award.potName();
        details.potName = "SPLIT " + std::to_string(award.winners.size()) + " WAYS";
    } else {
        if (const User* user = _room->getUser(first.userId)) details.winnerName = user->getVariable("realName");
        details.potName = "WINS " + toUpper(award.potName());
    }

    // In the next frame, so that nothing that came with the award puts the table details back.
    _winnerPanel.cancel();
    _winnerPanel = clock().after(
        0, guarded([details] { playerPanel().changeState(PlayerPanel::PLAYER_PANEL_STATE_HAND_WINNER, details); }));
}

void Table::roomPlayerCountChanged() {
    // Between hands only: if "pc" falls to 1 while a hand is running or decided, the felt is left
    // as it is.
    if (_turnStatus == TurnStatus::NO_HAND && _room->integerVariable("pc") < 2) cleanTable();
}

void Table::cleanTable() {
    // Both timers go first. Otherwise the winner panel could cover the table details set below, or
    // a late clearing could wipe the next hand.
    _clearing.cancel();
    _winnerPanel.cancel();
    setCanLeave(true);
    _seats->clearHand(_clientReady);
    _tableCards->clearTableCards(_clientReady);
    _pots->clear(_clientReady);
    playerPanel().clearAutoAction();
    showTableDetails();
    _tableLight->setSeatIndex(NO_SEAT);
}

} // namespace fennimar
