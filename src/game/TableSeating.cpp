/*
 * Keeps the seats on the felt in step with the room and handles sitting, standing, waiting and
 * sitting out. The room's seat records are the source: `updateUserList` reads them all and sets
 * each box, stash and gift again, so it can be run at any time. When the player sits, the table
 * turns and the same refresh moves everything to its new place. The other handlers mostly choose
 * what the central panel, the player panel and the menu offer.
 */
#include <algorithm>

#include "game/Table.h"
#include "game/play/SharedViews.h"
#include "game/play/TableLog.h"
#include "game/play/TableSeats.h"
#include "shell/banners/BaseMessageNotification.h"
#include "shell/banners/NotificationManager.h"
#include "shell/popups/PopupManager.h"
#include "shell/popups/standard/Popup_MessageWithButtons.h"
#include "shell/text/MoneyUtil.h"
#include "shell/text/StringData.h"
#include "table/TableEvents.h"
#include "table/cards/UserCards.h"
#include "table/felt/DealerChip.h"
#include "table/felt/TableCrown.h"
#include "table/felt/TableGifts.h"
#include "table/felt/UserStash.h"
#include "table/seats/UserAvatar.h"
#include "table/seats/UserDetailsBox.h"
#include "table/side/chat/Popup_ChatPlayer.h"

namespace fennimar {

using namespace SharedViews;

namespace {

// Also the limit for the winning text: place 3 is congratulated, place 4 is not.
constexpr int PAID_PLACES = 3;

std::string ordinal(int place) {
    if (place == 1) return "1st";
    if (place == 2) return "2nd";
    if (place == 3) return "3rd";
    return std::to_string(place) + "th";
}

} // namespace

int Table::getActivePlayerCount() const {
    int count = 0;
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        // Counts from the room's records, not the boxes, and so includes the player once their
        // record is there.
        if (const auto record = recordOf(seat); record && !record->sitsOut()) ++count;
    }
    return count;
}

// Tells whether the table takes players at all, not whether a seat is free; `hasSeatToOffer` asks
// for both.
bool Table::canSit() const {
    if (_tableMode == TableMode::SIT_AND_GO) return _room->integerVariable("sitngoStatus") != 1;
    return !isClosed(_tableMode);
}

bool Table::hasFreeSeat() const {
    // A room may hold fewer users than the felt has seats. With room for 5, only seats 0 to 4 can
    // count as free.
    for (int seat = 0; seat < std::min(_room->getMaxUsers(), SEAT_COUNT); ++seat) {
        if (!recordOf(seat)) return true;
    }
    return false;
}

void Table::updateUserList() {
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        if (const auto record = recordOf(seat)) {
            applyRecord(seat, *record);
        } else {
            _seats->box(seat).updateUser(nullptr);
            _seats->box(seat).cards().hideCards(false);
            _seats->stash(seat).hide();
        }
        _tableGifts->updateGiftPosition(seat, _seats->giftPoint(seat));
    }
    // Light, crown and dealer chip stand by seats whose place on the felt may just have turned, so
    // they are set again after the boxes.
    moveLightOn();
    if (isSeat(_currTableCrown)) _tableCrown->setPosition(_seats->crownPoint(_currTableCrown), false);
    _dealerChip->setSeatIndex(_seats->getRotatedSeatIndex(_currentDealer), false);
}

void Table::applyRecord(int seat, const SeatRecord& record) {
    UserBox& box = _seats->box(seat);
    // The user is null if the record names someone who is not in the room.
    if (User* user = _room->getUser(record.userId); box.user() != user) {
        box.updateUser(user);
        // A timer left by the previous user ends with the change, but the seat that has the turn
        // keeps its own.
        if (seat != _turnAtSeat) box.detailsBox().stopTimer();
    }
    // In a closed mode a player without cards is dimmed like one who sits out.
    box.avatar().setSatout(record.sitsOut() || (isClosed(_tableMode) && !record.holdsCards()));
    // A record without cash leaves the shown amount alone.
    if (record.cash) box.detailsBox().updateCash(*record.cash);

    const bool isOwn = seat == _seats->ownSeat();
    if (isOwn && !record.stillActs()) showTableDetails();
    // A fold during the hand hides the cards. Once the hand is decided, a record without cards
    // changes nothing, so hands shown at the showdown stay up until the table is cleaned.
    if (record.holdsCards()) {
        if (_turnStatus == TurnStatus::RUNNING && !isOwn) box.cards().showCards(_clientReady);
    } else if (_turnStatus != TurnStatus::DECIDED) {
        box.cards().hideCards(_clientReady);
    }

    UserStash& stash = _seats->stash(seat);
    record.bet > 0 ? stash.setValue(record.bet) : stash.hide();
}

void Table::handleSit(int seat) {
    if (!isSeat(seat)) return;
    if (!isClosed(_tableMode)) {
        tableMenu().setMenuState(isCashGame(_tableMode) ? GameRoomOptions::GAME_ROOM_OPTIONS_STATE_SAT
                                                        : GameRoomOptions::GAME_ROOM_OPTIONS_STATE_SAT_TOURNAMENT);
    }
    // The menu above is set on a repeated reply too, but the table is turned and the panels
    // changed only on the first.
    if (isSeated()) return;

    takeSeat(seat);
    centralPanel().changeState(CentralPanel::CENTRAL_PANEL_STATE_USER);
    // With 0 active players the player is told they are the first, with 2 or more to wait for the
    // next hand. With exactly 1 the panel stays as it is.
    if (const int others = getActivePlayerCount(); others == 0) {
        showAlone("ONLY_ONE_AT_TABLE_FIRST");
    } else if (others > 1) {
        playerPanel().changeState(PlayerPanel::PLAYER_PANEL_STATE_WAIT_FOR_NEXT_HAND);
    }
    strengthMeter().setVisible(false);
    Popup_ChatPlayer::setChatEnabled(true);
}

/// Turns the table, and with it the timer of a turn that is running.
void Table::takeSeat(int seat) {
    const bool isTurnRunning = _turnAtId > NOBODY && isSeat(_turnAtSeat);
    // Read before the table turns, because the refresh may stop or move the timer. A turn with 6
    // left goes on with 6 instead of the full length.
    const double timeLeft = isTurnRunning ? _seats->box(_turnAtSeat).detailsBox().timeRemaining() : 0;
    _seats->sit(seat);
    updateUserList();
    if (isTurnRunning) _seats->box(_turnAtSeat).detailsBox().startTimer(turnLength(), timeLeft);
}

void Table::handleStand() {
    // Stops the bar for a watcher as well; the rest needs a seat to give up.
    GameBottomBar::Instance().stop();
    if (!isSeated()) return;

    ownBox().cards().hideCards(_clientReady);
    _seats->stand();
    offerSeat(canSit());
    tableMenu().setMenuState(GameRoomOptions::GAME_ROOM_OPTIONS_STATE_STOOD);
    showTableDetails(true);
    Popup_ChatPlayer::setChatEnabled(false);
}

void Table::offerSeat(bool isOffered) {
    centralPanel().changeState(isOffered ? CentralPanel::CENTRAL_PANEL_STATE_SIT
                                         : CentralPanel::CENTRAL_PANEL_STATE_NONE);
}

void Table::handlePlayerSat(int sfid, int seat) {
    if (!isSeat(seat)) return;
    _log->joined(sfid, seat);
    // This only withdraws an offer. `handleWaitListUpdate` is one of the places that can make it
    // again.
    if (!isSeated() && !hasSeatToOffer()) offerSeat(false);
}

void Table::handlePlayerStood(int seat, const std::string& name) {
    if (!isSeat(seat)) return;
    _log->left(name, seat);
    _tableGifts->removeGift(seat);
    if (!isSeated() && !hasSeatToOffer()) offerSeat(false);
}

void Table::handleWaitListUpdate(int waitingCount, int position) {
    if (isSeated() || !canSit()) return;
    // A negative count means there is no list, so the seat is offered directly. At a cash table,
    // count 2 with position 0 offers to join the list, and position 1 to leave it; in other modes
    // a list withdraws the offer.
    const bool hasWaitingList = waitingCount >= 0;
    if (!hasWaitingList || !isCashGame(_tableMode)) return offerSeat(!hasWaitingList);

    playerPanel().changeState(position > 0 ? PlayerPanel::PLAYER_PANEL_STATE_LEAVE_WAITING_LIST
                                           : PlayerPanel::PLAYER_PANEL_STATE_JOIN_WAITING_LIST,
                              WaitingListStatus{waitingCount, position});
}

void Table::handleSitOut(const std::string& reason, int hands) {
    tableMenu().setIsSatOut(true);
    if (reason != "request") return;

    const auto banner = make<BaseMessageNotification>(
        StringData::getString("SIT_OUT_HANDS_NOTIFICATION", hands, hands == 1 ? "." : "S."));
    // Swaps the old banner for the new one, so that repeated requests do not pile up.
    NotificationManager::Instance().pop(std::exchange(_sitOutNotification, banner));
    NotificationManager::Instance().push(banner);
}

void Table::handleSitIn() {
    // Must precede `tellIfLeftAlone`, which says nothing while the menu has the player sat out.
    tableMenu().setIsSatOut(false);
    tellIfLeftAlone();
}

void Table::tellIfLeftAlone() {
    if (isSeated() && !tableMenu().getIsSatOut() && getActivePlayerCount() < 2) showAlone("ONLY_ONE_AT_TABLE_LEFT");
}

void Table::showAlone(std::string_view messageId) {
    playerPanel().changeState(PlayerPanel::PLAYER_PANEL_STATE_ONLY_ONE_AT_TABLE,
                              PanelMessage{StringData::getString(messageId)});
    strengthMeter().setVisible(false);
}

void Table::handleSitNGoOut(int ranking, double prize) {
    Popup_ChatPlayer::setChatEnabled(false);

    const bool hasWon = ranking <= PAID_PLACES;
    const std::string title =
        StringData::getString(hasWon ? "TOURNAMENT_WIN_CONGRATULATIONS" : "TOURNAMENT_WIN_BETTER_LUCK");
    const std::string message =
        StringData::getString(hasWon ? "TOURNAMENT_WIN_WIN_MESSAGE" : "TOURNAMENT_WIN_PLACE_MESSAGE", ordinal(ranking),
                              MoneyUtil::getLongCashString(prize));
    const auto backToLobby = [this] {
        // The popup is closed first, as the event then takes the player out of the game room.
        PopupManager::Instance().pop();
        bubble(GAME_ROOM_LEAVE);
    };
    const std::vector<ButtonData> buttons{{StringData::getString("TABLE_STAY_AT_TABLE")},
                                          {StringData::getString("TABLE_BACK_TO_LOBBY"), guarded(backToLobby)}};
    PopupManager::Instance().push(make<Popup_MessageWithButtons>(title, message, buttons));
}

void Table::roomSitNGoStatusChanged() {
    // For watchers this both makes and withdraws the offer: "sitngoStatus" 1 takes it away, and
    // another value offers a seat if one is free.
    if (_tableMode == TableMode::SIT_AND_GO && !isSeated()) offerSeat(hasSeatToOffer());
}

} // namespace fennimar
