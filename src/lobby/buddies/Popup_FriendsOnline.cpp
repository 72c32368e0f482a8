/*
 * Lists the online buddies in a grid and takes the player to a buddy's room. The panel asks the
 * server once on opening and again at each refresh of the grid, and the reply replaces the grid's
 * whole data. A join first switches to the buddy's zone and then leaves the room itself to a
 * JoinRoomHelper.
 */
#include "lobby/buddies/Popup_FriendsOnline.h"

#include "game/zones/JoinRoomHelper.h"
#include "game/zones/ZoneDisplayNames.h"
#include "lobby/ZoneSwitch.h"
#include "lobby/buddies/FriendOnlineData.h"
#include "platform/display/Layout.h"
#include "platform/kit/Label.h"
#include "session/ServerConnection.h"
#include "shell/text/StringData.h"
#include "ui/lists/AccessoryPool.h"
#include "ui/lists/DataGrid.h"

namespace fennimar {

namespace {

constexpr int POOL_SIZE = 8;
constexpr int ONLINE_BUDDIES = 3;

} // namespace

void Popup_FriendsOnline::init() {
    GridPanel::init();
    _title->setText(StringData::getString("FRIENDS_ONLINE_TITLE"));

    AccessoryPool<FriendsOnlineListAccessory>::install(*this, POOL_SIZE);
    _grid = addChild(make<DataGrid>());
    _grid->setItemRendererFactory(FriendsOnlineListAccessory::itemRendererFactory);
    _grid->setHeaders(FriendsOnlineListAccessory::columns());
    stretchOver(*_grid, gridArea());

    listen(*_grid, DataGrid::REFRESH, &Popup_FriendsOnline::refresh);
    listen(*_grid, FriendsOnlineListAccessory::JOIN_TRIGGERED, &Popup_FriendsOnline::join);
    listen(ServerConnection::Instance(), ServerConnection::EXTENSION_RESPONSE, &Popup_FriendsOnline::onReply);
    refresh();
}

void Popup_FriendsOnline::refresh() {
    // The exchange returns the old flag, so a refresh sends nothing while an earlier request still
    // waits for its reply.
    if (!std::exchange(_refreshing, true)) sendToZone("gFL", Json::object({{"type", ONLINE_BUDDIES}}));
}

void Popup_FriendsOnline::onReply(const Reply& reply) {
    if (reply.name() != "rFLO") return;
    std::vector<Ref<FriendOnlineData>> buddies;
    for (const Fields& record : reply.records(3, ';', '|')) buddies.push_back(make<FriendOnlineData>(record));
    _grid->setDataProvider(buddies);
    _refreshing = false;
}

void Popup_FriendsOnline::join(FriendsOnlineListAccessory::Destination destination) {
    // A destination left at its zeros leads nowhere, and a tap during a running switch is dropped.
    if (destination.zoneId <= 0 || destination.roomId <= 0 || _joiningZone) return;
    setJoiningZone(true);
    // Serves as the failure callback and as the first step of success, so the buttons come back
    // either way. It touches the panel, hence the guard.
    const Callback<> onSwitchEnded = guarded([this] { setJoiningZone(false); });
    // Not guarded, because the join goes on after the panel has been closed.
    const auto joinRoom = [onSwitchEnded, destination] {
        onSwitchEnded();
        make<JoinRoomHelper>(destination.zoneId, destination.roomId);
    };
    switchToLobbyOf(ZoneDisplayNames::getActualNameFromZoneID(destination.zoneId), joinRoom, onSwitchEnded);
}

void Popup_FriendsOnline::setJoiningZone(bool joining) {
    _joiningZone = joining;
    // The buddies are changed in place, so the rows show the new state only after updateAll.
    for (const auto& buddy : _grid->dataProvider().items<FriendOnlineData>()) buddy->isJoinEnabled = !joining;
    _grid->dataProvider().updateAll();
}

} // namespace fennimar
