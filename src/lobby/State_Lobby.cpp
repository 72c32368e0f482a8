/*
 * Sets up the lobby's background, menu and bars, then asks the server for the bonus and the
 * advert. Replies arrive in `onReply`, which turns them into popups by their name; an advert first
 * has its picture loaded. The header and the bottom bar are shared instances that are borrowed as
 * children, so `onDispose` has to give them back.
 */
#include "lobby/State_Lobby.h"

#include "game/zones/ZoneDisplayNames.h"
#include "lobby/HeaderBar.h"
#include "lobby/LobbyBottomBar.h"
#include "lobby/Popup_StartGameAdvert.h"
#include "lobby/menu/LobbyMenu.h"
#include "rewards/daily/Popup_MobileBonus.h"
#include "rewards/jackpots/ZadirIvovuHelper.h"
#include "session/BlockHelper.h"
#include "session/ServerConnection.h"
#include "shell/Kernel.h"
#include "shell/backgrounds/BackgroundManager.h"
#include "shell/backgrounds/LobbyBackground.h"
#include "shell/popups/PopupManager.h"
#include "social/invites/Popup_FriendInvite.h"

namespace fennimar {

namespace {

// Names the fields of a "uFI" reply, which are read from positions 2 to 6.
struct Invitation {
    explicit Invitation(const Reply& reply)
        : userName(reply.text(2)),
          userId(reply.text(3)),
          roomName(reply.text(4)),
          roomId(reply.integer(5)),
          zoneId(reply.integer(6)) {}

    std::string userName;
    std::string userId;
    std::string roomName;
    int roomId;
    int zoneId;
};

void offer(const Invitation& invitation) {
    // Drops an invitation silently if its zone can't be joined. Zone 7, "Weekly", is refused, and
    // so is an unknown id, which turns into an empty name that isn't in the table.
    if (!ZoneDisplayNames::CanJoin(ZoneDisplayNames::getActualNameFromZoneID(invitation.zoneId))) return;
    PopupManager::Instance().push(make<Popup_FriendInvite>(invitation.userId, invitation.userName, invitation.roomName,
                                                           invitation.roomId, invitation.zoneId));
}

} // namespace

void State_Lobby::init() {
    BackgroundManager::Instance().switchBackground(make<LobbyBackground>());

    const auto menu = addChild(make<LobbyMenu>(Kernel::stageWidth));
    // Centres the menu vertically: with a stage of 800 and entries of 500, it starts at 150.
    menu->setY((Kernel::stageHeight - LobbyMenu::entrySize()) / 2);

    // The header is shared with the tables and may still show the table's menu.
    HeaderBar::Instance().setGameRoomState(false);
    _headerBar = &HeaderBar::Instance();
    _bottomBar = &LobbyBottomBar::Instance();
    addChild(*_headerBar);
    addChild(*_bottomBar);

    // The first use of each after a login starts its own requests.
    ZadirIvovuHelper::Instance();
    BlockHelper::Instance();

    listen(ServerConnection::Instance(), ServerConnection::EXTENSION_RESPONSE, &State_Lobby::onReply);
    // Listening starts before the requests are sent, so that no reply can come too early.
    sendToZone("cMB");
    // Once the advert has been shown, later lobbies in the same run don't ask again.
    if (!Popup_StartGameAdvert::hasDisplayed()) sendToZone("gSGAD");
}

void State_Lobby::onReply(const Reply& reply) {
    if (reply.name() == "mBI") PopupManager::Instance().push(make<Popup_MobileBonus>(reply.number(2)));
    if (reply.name() == "rSGAD") onAdvert(reply);
    if (reply.name() == "uFI") offer(Invitation(reply));
}

void State_Lobby::onAdvert(const Reply& reply) {
    // Checked again here, since the advert may have been shown between the request and this reply.
    if (Popup_StartGameAdvert::hasDisplayed()) return;
    // Guarded, so that a picture that loads late never covers a table. The next lobby asks for the advert again.
    Popup_StartGameAdvert::imageUrl(reply.text(3), reply.integer(4), reply.text(5),
                                    guarded([] { PopupManager::Instance().push(make<Popup_StartGameAdvert>()); }));
}

// The bars have to leave before the base class disposes of the state, as the next state uses the
// same instances. The weak references are empty if `init` never ran or a bar is already gone.
void State_Lobby::onDispose() {
    if (_headerBar) removeChild(*_headerBar);
    if (_bottomBar) removeChild(*_bottomBar);
    BaseState::onDispose();
}

} // namespace fennimar
