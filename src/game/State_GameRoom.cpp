/*
 * Sets up the screen for one game room and connects it to the server. buildScene makes the table
 * and its surroundings, then init routes the events: room and user variables and public messages
 * go straight to the table, while replies pass through onReply, which keeps the two buy-in offers
 * for popups. Joining a room that is no game ends the state, unless the passing-through flag is
 * set.
 */
#include "game/State_GameRoom.h"

#include "game/Table.h"
#include "game/cashier/Popup_TableCashier.h"
#include "game/cashier/Popup_TournamentBuyIn.h"
#include "game/play/SharedViews.h"
#include "game/zones/SwitchZoneHelper.h"
#include "game/zones/ZoneDisplayNames.h"
#include "lobby/State_Lobby.h"
#include "platform/core/Trace.h"
#include "platform/display/Layout.h"
#include "session/ServerConnection.h"
#include "shell/Kernel.h"
#include "shell/StateManager.h"
#include "shell/backgrounds/BackgroundManager.h"
#include "shell/backgrounds/GameBackground.h"
#include "shell/popups/PopupManager.h"
#include "table/TableEvents.h"
#include "table/felt/TableCrown.h"
#include "table/felt/TableGifts.h"
#include "table/felt/TableInfo.h"

namespace fennimar {

namespace {

// Lives outside the state, as it must be set before the next game room's state exists; that
// state's constructor clears it.
struct PassingThrough {
    bool isSet = false;
};

bool isInPrivateRooms() {
    return ServerConnection::Instance().currentZone() == ZoneDisplayNames::PRIVATE_ROOMS;
}

// The positions are those of the server's message, in which 10 and 11 go unread here. The first
// value read is at 2, as in openCashier.
TournamentOffer tournamentOfferOf(const Reply& reply) {
    return {.seat = reply.integer(2),
            .tableName = reply.text(3),
            .playerCount = reply.integer(4),
            .blindSpeed = reply.integer(5),
            .prizePercents = {reply.number(6), reply.number(7), reply.number(8)},
            .tournamentFee = reply.number(9),
            .bankValue = reply.number(12),
            .buyinAllowed = reply.flag(13)};
}

void openCashier(const Reply& reply) {
    // The rest count up from SEAT, so BANK is 3 and COUNTDOWN 6; the order must match the reply.
    enum Field { SEAT = 2, BANK, MINIMUM, MAXIMUM, COUNTDOWN };
    PopupManager::Instance().pushOnce<Popup_TableCashier>(
        reply.integer(SEAT), reply.number(BANK), reply.number(MINIMUM), reply.number(MAXIMUM), reply.number(COUNTDOWN));
}

} // namespace

void State_GameRoom::setJoiningPrivateRoom(bool joining) {
    perRun<PassingThrough>().isSet = joining;
}

State_GameRoom::State_GameRoom(Room& room) : _room(&room) {
    setJoiningPrivateRoom(false);
}

void State_GameRoom::init() {
    BackgroundManager::Instance().switchBackground(make<GameBackground>());
    buildScene();

    ServerConnection& connection = ServerConnection::Instance();
    listen(connection, ServerConnection::EXTENSION_RESPONSE, &State_GameRoom::onReply);
    listen(connection, ServerConnection::JOIN_ROOM, &State_GameRoom::onJoinRoom);
    listen(connection, ServerConnection::JOIN_ROOM_ERROR,
           [](const std::string& error) { trace("State_GameRoom: a room could not be joined: {}", error); });
    _table->listen(connection, ServerConnection::ROOM_VARIABLES_UPDATE, &Table::handleRoomVariables);
    _table->listen(connection, ServerConnection::USER_VARIABLES_UPDATE, &Table::handleUserVariables);
    _table->listen(connection, ServerConnection::PUBLIC_MESSAGE, &Table::handlePublicMessage);
    listen(*this, GAME_ROOM_LEAVE, leave);

    // The Sit state empties the player's box of whatever the last table left in it.
    SharedViews::centralPanel().changeState(CentralPanel::CENTRAL_PANEL_STATE_SIT);
    _table->init();
}

void State_GameRoom::buildScene() {
    TableInfo& info = *addChild(make<TableInfo>(_room->getName()));
    place(info, Kernel::bottomBar.at(Anchor::TOP_LEFT), Anchor::BOTTOM_LEFT);

    // A stage 200 wider than the reference screen leaves 100 free at each side of the felt.
    const Rect felt = Kernel::contentArea.inset((Kernel::stageWidth - Kernel::referenceScreenWidth) / 2, 0);
    // Made before the table, whose constructor takes the crown and the gifts, but added to the
    // scene after the table and the bars. It shares the table's position, so both use the same
    // coordinates.
    const auto overlay = make<Sprite>();
    const auto crown = overlay->addChild(make<TableCrown>());
    const auto gifts = overlay->addChild(make<TableGifts>());
    overlay->setPosition(felt.at(Anchor::TOP_LEFT));

    _table = addChild(make<Table>(felt.size(), *_room, *crown, *gifts));
    _table->setPosition(overlay->position());
    listen(*_table, Table::TABLE_INFO_UPDATED, [&info] {
        info.setRoomName(Table::LastActiveRoomName());
        info.setGameId(Table::LastGameId());
    });

    HeaderBar::Instance().setGameRoomState(true);
    addChild(HeaderBar::Instance());
    addChild(GameBottomBar::Instance());
    addChild(overlay);
}

void State_GameRoom::onDispose() {
    // The two bars outlive the room.
    if (HeaderBar::instanceExists()) removeChild(HeaderBar::Instance());
    // Asking first keeps Instance from creating a bar just to remove it.
    if (GameBottomBar::instanceExists()) {
        removeChild(GameBottomBar::Instance());
        GameBottomBar::Instance().stop();
    }
    BaseState::onDispose();
}

void State_GameRoom::onReply(const Reply& reply) {
    if (reply.name() == "rBI") {
        openCashier(reply);
    } else if (reply.name() == "rSGBI") {
        PopupManager::Instance().pushOnce<Popup_TournamentBuyIn>(tournamentOfferOf(reply));
    } else {
        _table->handleReply(reply);
    }
}

void State_GameRoom::onJoinRoom(Room* room) {
    // A join ends the state when it leads to a room that is no game. During a pass to a private
    // room such joins are expected and ignored.
    if (!room || room->isGame() || perRun<PassingThrough>().isSet) return;
    isInPrivateRooms() ? leave() : StateManager::Instance().switchState(make<State_Lobby>());
}

void State_GameRoom::leave() {
    // Private rooms are a zone of their own, so the way out goes through a switch to London's
    // lobby.
    if (isInPrivateRooms()) {
        make<SwitchZoneHelper>(ZoneDisplayNames::LONDON, SwitchZoneHelper::LOBBY)->startSwitch();
    } else {
        ServerConnection::Instance().backToLobby();
    }
}

} // namespace fennimar
