/*
 * Runs the carousel of game kinds and the two ways out of it. Both go through enterZone, which
 * remembers the choice and switches to the zone's lobby. A tap on an entry then opens the table
 * navigator, while the play button requests the room list and joins the room that
 * choosePlayNowRoom picks. The flag _joiningZone blocks a second attempt and is cleared on failure
 * or once the chosen way has done its work in the new zone.
 */
#include "lobby/menu/LobbyMenu.h"

#include "game/zones/JoinRoomHelper.h"
#include "game/zones/ZoneDisplayNames.h"
#include "lobby/GameKinds.h"
#include "lobby/ZoneSwitch.h"
#include "lobby/menu/LobbyMenuData.h"
#include "lobby/menu/LobbyMenuSpinnerListAccessory.h"
#include "lobby/menu/PlayNow.h"
#include "lobby/tables/Popup_ZoneNavigator.h"
#include "platform/kit/lists/SpinnerList.h"
#include "session/ServerConnection.h"
#include "session/UserData.h"
#include "shell/Kernel.h"
#include "shell/popups/PopupManager.h"
#include "shell/popups/standard/Popup_BasicError.h"
#include "shell/text/StringData.h"
#include "style/Theme.h"
#include "ui/lists/AccessoryPool.h"

namespace fennimar {

namespace {

/// Of the stage's height.
constexpr double ENTRY_SIZE = 0.496;
/// Of its width, so that three entries stand side by side on a squarer screen too.
constexpr double MAX_ENTRY_SIZE = 0.305;
/// The span of three entries, of the stage's height, while the entries have their full size.
constexpr double THREE_ENTRIES = 1.489;
constexpr int POOL_SIZE = 6;

/// Every carousel of the run starts where the player last used one.
struct LastChoice {
    int index = 1;
};

void showPlayNowError() {
    PopupManager::Instance().push(make<Popup_BasicError>(StringData::getString("PLAY_NOW_JOIN_ROOM_ERROR_TITLE"),
                                                         StringData::getString("PLAY_NOW_JOIN_ROOM_ERROR_MESSAGE")));
}

} // namespace

double LobbyMenu::entrySize() {
    // On a stage of 1920 by 1080 the height decides: 535.7 against 585.6. On 1024 by 768 the width
    // does: 312.3 against 380.9.
    return std::min(ENTRY_SIZE * Kernel::stageHeight, MAX_ENTRY_SIZE * Kernel::stageWidth);
}

double LobbyMenu::entryGap(double width) {
    // The span of three entries shrinks with the entries. For a width of 1024 on a stage of 1024
    // by 768 the factor is 0.82, the span about 938 and each gap about 29.
    const double shrink = entrySize() / (ENTRY_SIZE * Kernel::stageHeight);
    return (width - THREE_ENTRIES * Kernel::stageHeight * shrink) / 3;
}

LobbyMenu::LobbyMenu(double width) : _spinnerList(addChild(make<SpinnerList>(Theme::LOBBY_MENU_SPINNER_LIST))) {
    std::vector<Ref<LobbyMenuData>> entries;
    entries.reserve(GAME_KINDS.size());
    for (const GameKind& kind : GAME_KINDS) entries.push_back(make<LobbyMenuData>(kind.zone, kind.id));

    AccessoryPool<LobbyMenuSpinnerListAccessory>::install(*this, POOL_SIZE);
    _spinnerList->setWidth(width);
    _spinnerList->setItemRendererFactory(LobbyMenuSpinnerListAccessory::itemRendererFactory);
    _spinnerList->setDataProvider(entries);
    _spinnerList->setSelectedIndex(perRun<LastChoice>().index);

    listen(*_spinnerList, SpinnerList::TRIGGERED, &LobbyMenu::browse);
    listen(*this, LobbyMenuSpinnerListAccessory::PLAY_TRIGGERED, &LobbyMenu::playNow);
}

void LobbyMenu::browse(const Ref<ListItem>& entry) {
    // An item of another type is ignored.
    if (const auto* kind = as<LobbyMenuData>(entry)) enterZone(kind->zone, guarded(&LobbyMenu::openNavigator));
}

void LobbyMenu::playNow(const std::string& zone) {
    // Halts the carousel before enterZone reads and stores its selected index.
    _spinnerList->stopScrolling();
    enterZone(zone, guarded(&LobbyMenu::requestRooms));
}

void LobbyMenu::enterZone(const std::string& zone, Callback<> onEntered) {
    // Stored before the check below, so the choice is kept even when a running switch turns the
    // call away.
    perRun<LastChoice>().index = _spinnerList->selectedIndex();
    if (std::exchange(_joiningZone, true)) return;
    switchToLobbyOf(zone, std::move(onEntered), guarded([this] { _joiningZone = false; }));
}

void LobbyMenu::openNavigator() {
    PopupManager::Instance().push(make<Popup_ZoneNavigator>(ServerConnection::Instance().currentZone()));
    _joiningZone = false;
}

void LobbyMenu::requestRooms() {
    ServerConnection& connection = ServerConnection::Instance();
    // Listening starts before the request, so the answer cannot be missed.
    listen(connection, ServerConnection::ROOM_LIST_UPDATE, &LobbyMenu::joinBestRoom);
    connection.requestRoomList();
}

void LobbyMenu::joinBestRoom() {
    ServerConnection& connection = ServerConnection::Instance();
    // One list answers one request. Left in place, the listener would start another join at each
    // later update of the rooms.
    unlisten(connection, ServerConnection::ROOM_LIST_UPDATE);
    _joiningZone = false;

    const UserData& player = UserData::Instance();
    const auto roomId =
        choosePlayNowRoom(connection.getRoomList(), connection.currentZone(), player.levelNum(), player.chipCount());
    // Nothing is chosen when no room has a free seat. The same message also serves as the join's
    // error callback below.
    if (!roomId) return showPlayNowError();
    make<JoinRoomHelper>(ZoneDisplayNames::getZoneIDFromActualName(connection.currentZone()), *roomId, "", nullptr,
                         showPlayNowError);
}

} // namespace fennimar
