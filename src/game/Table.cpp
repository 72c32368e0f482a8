/*
 * Builds the table controller, puts the shared views into their starting state and cleans up after
 * it. The constructor adds the felt's views, subscribes to the player panel's decisions and then
 * fills the views from the room's current variables. `init` resets the bottom bar, menu and chat
 * flags, and `handleClientReady` ends the catch-up that runs without animations.
 */
#include "game/Table.h"

#include "game/banners/Notification_FriendInvite.h"
#include "game/play/SharedViews.h"
#include "game/play/TableLog.h"
#include "game/play/TablePots.h"
#include "game/play/TableSeats.h"
#include "session/ServerConnection.h"
#include "session/UserData.h"
#include "shell/banners/NotificationManager.h"
#include "table/cards/TableCards.h"
#include "table/cards/UserCards.h"
#include "table/felt/DealerChip.h"
#include "table/felt/TableCrown.h"
#include "table/felt/TableGifts.h"
#include "table/felt/TableLight.h"
#include "table/felt/TableText.h"
#include "table/side/chat/Popup_ChatPlayer.h"

namespace fennimar {

using namespace SharedViews;

namespace {

constexpr Anchor BOARD_CENTRE{0.5, 0.45};
constexpr Anchor TEXT_POSITION{0.5, 0.535};
constexpr double LIGHT_LENGTH = 0.4;
constexpr double DEALING_OFFSET = 0.2;

} // namespace

// `handleStart` writes id and room name as one record, so the two getters speak of the same hand.
const std::string& Table::LastGameId() {
    return perRun<LastHand>().gameId;
}

const std::string& Table::LastActiveRoomName() {
    return perRun<LastHand>().roomName;
}

// `_turnStatus` starts from the room's own value: on joining at "turnProgress" 1, a later update
// that still says 1 is no change for `roomTurnProgressChanged`.
Table::Table(Size size, Room& room, TableCrown& tableCrown, TableGifts& tableGifts)
    : _felt(Rect::ofSize(size)),
      _room(&room),
      _tableMode(TableMode{room.integerVariable("table_mode")}),
      _turnStatus(TurnStatus{room.integerVariable("turnProgress")}),
      _tableCrown(&tableCrown),
      _tableGifts(&tableGifts),
      _log(make<TableLog>(room)) {
    // Must come before `updateUserList`, which writes to the seats, the light, the dealer chip and
    // the gift slots.
    addViews();
    listen(playerPanel(), PlayerPanel::SEND_BID_MESSAGE, [](const Json& bid) { sendDecision("aBR", bid); });
    listen(playerPanel(), PlayerPanel::SEND_FOLD_MESSAGE, [](const Json& fold) { sendDecision("aF", fold); });
    listen(playerPanel(), PlayerPanel::SEND_TIMEOUT_MESSAGE, [](const Json& turn) { sendDecision("aFT", turn); });

    updateUserList();
    updateTurnAt();
    showStandingGifts();
    sendToRoom("sCR");
}

void Table::addViews() {
    // Sizes are fractions of the felt: 1000 wide gives a light 400 long.
    _tableLight = addChild(make<TableLight>(LIGHT_LENGTH * _felt.width, UserData::Instance().tableLightEnabled()));
    _tableLight->setPosition(_felt.at(BOARD_CENTRE));
    _pots = addChild(make<TablePots>(_felt));
    _dealerChip = addChild(make<DealerChip>());
    _seats = addChild(make<TableSeats>(_felt, ownBox()));
    // Over the bets and the pots, so that chips on their way pass under the board rather than over it.
    _tableCards = addChild(make<TableCards>(DEALING_OFFSET * _felt.height));
    _tableCards->centreOn(_felt.at(BOARD_CENTRE));
    _tableText = addChild(make<TableText>());
    _tableText->setPosition(_felt.at(TEXT_POSITION));
    _tableGifts->setup(SEAT_COUNT);
}

void Table::init() {
    offerSeat(canSit());
    setCanLeave(true);
    ownBox().cards().hideCards(false);
    ownBox().setTableMode(_tableMode);
    buttonStrip().setScreenShotButtonState(_turnStatus > TurnStatus::NO_HAND);
    buttonStrip().setTableKingButtonState(false);
    playerPanel().clearAutoAction();
    showTableDetails(true);
    Popup_ChatPlayer::setChatEnabled(false);
    Popup_ChatPlayer::setIsAdmin(false);
    sendToZone("gADM");
}

// The manager shows these banners, so they could outlast the table. The references are weak, hence
// the tests.
void Table::onDispose() {
    _log->dispose();
    if (_sitOutNotification) NotificationManager::Instance().pop(_sitOutNotification);
    if (_friendInviteNotification) NotificationManager::Instance().pop(_friendInviteNotification);
    Sprite::onDispose();
}

bool Table::isSeated() const {
    return _seats->isSeated();
}

void Table::setTableLightState(bool isOn) {
    _tableLight->setActive(isOn);
    // `addViews` reads this back, so the next table starts with the light as it was left.
    UserData::Instance().setTableLightEnabled(isOn);
}

ChatHandler& Table::userChatHandler() const {
    return _log->userChat();
}

ChatHandler& Table::dealerChatHandler() const {
    return _log->dealerChat();
}

void Table::handleClientReady() {
    // Variables are never held in the background, so the replies that were replayed are older than they are.
    updateUserList();
    // A turn that is already shown is not started a second time.
    if (_turnAtId != turnAt()) roomTurnAtChanged();
    // Set last, so that the refresh above still passes false to the views and runs without
    // animations.
    _clientReady = true;
}

void Table::showTableDetails(bool force) {
    playerPanel().changeState(PlayerPanel::PLAYER_PANEL_STATE_TABLE_DETAILS, {}, force);
    strengthMeter().setVisible(false);
}

// Accepting an invitation also means leaving, so its join button follows the menu.
// `handleGameStateShowdown` bars a seated player from leaving and `cleanTable` lifts that.
void Table::setCanLeave(bool canLeave) {
    tableMenu().setCanLeave(canLeave);
    if (_friendInviteNotification) _friendInviteNotification->setJoinButtonState(canLeave);
}

} // namespace fennimar
