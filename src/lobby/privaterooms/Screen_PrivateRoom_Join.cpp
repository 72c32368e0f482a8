/*
 * Lists the private rooms and takes the player into the one picked. The same request fills the
 * list at the start, on a refresh and after a failed join, and every matching reply goes through
 * onReply(), which replaces the rows as a whole.
 */
#include "lobby/privaterooms/Screen_PrivateRoom_Join.h"

#include "game/zones/JoinRoomHelper.h"
#include "game/zones/ZoneDisplayNames.h"
#include "lobby/privaterooms/Popup_PrivateRoom.h"
#include "lobby/privaterooms/PrivateRoomData.h"
#include "lobby/privaterooms/PrivateRoomListAccessory.h"
#include "lobby/tables/TableList.h"
#include "session/ServerConnection.h"
#include "ui/lists/DataGrid.h"

namespace fennimar {

namespace {

constexpr int POOL_SIZE = 9;
constexpr int SEATS = 9;
/// In stage units. The grid's header is tucked under the popup's title bar by this much.
constexpr double OVERLAP = 2;

Ref<IRoomData> rowOf(const Json& record) {
    const PrivateRoomData::Stakes stakes{
        .minBlind = record["blind_min"].number(),
        .maxBlind = record["blind_max"].number(),
        .minBuyIn = record["buyin_min"].number(),
        .maxBuyIn = record["buyin_max"].number(),
    };
    // The number of seats is not read from the record; each row gets SEATS.
    return make<PrivateRoomData>(record["room_id"].integer(), record["room_name"].text(), record["first_name"].text(),
                                 stakes, record["player_count"].integer(), SEATS);
}

void requestRooms() {
    sendToZone("rPRGAID");
}

} // namespace

void Screen_PrivateRoom_Join::initialize() {
    // The list is raised by OVERLAP and made taller by as much, so its lower edge stays at the
    // page's bottom.
    _tableList = addChild(make<TableList>(Size{width(), height() + OVERLAP}));
    _tableList->setY(-OVERLAP);
    _tableList->setHasBorder(false);
    _tableList->setRowKind<PrivateRoomListAccessory>(POOL_SIZE);

    listen(*_tableList, DataGrid::REFRESH, requestRooms);
    listen(*_tableList, RoomListAccessory::JOIN_TRIGGERED, &Screen_PrivateRoom_Join::join);
    listen(ServerConnection::Instance(), ServerConnection::EXTENSION_RESPONSE, &Screen_PrivateRoom_Join::onReply);
    requestRooms();
}

void Screen_PrivateRoom_Join::onReply(const Reply& reply) {
    if (reply.name() != "rPRGAID") return;
    const Json answer = Json::read(reply.text(2));
    std::vector<Ref<IRoomData>> rows;
    for (const Json& record : answer["records"].items()) {
        // Entries that are not objects are dropped, so that one bad record does not add a blank
        // row.
        if (record.isObject()) rows.push_back(rowOf(record));
    }
    _tableList->setRooms(rows);
}

void Screen_PrivateRoom_Join::join(int roomId) {
    // Joining is disabled while an attempt runs, which prevents a second one from this list. Both
    // outcomes go through onEnded to enable it again.
    _tableList->setJoinEnabled(false);
    const Callback<> onEnded = guarded([this] { _tableList->setJoinEnabled(true); });
    const auto onFail = [onEnded] {
        onEnded();
        // The list is requested anew through the popup's close callback, since the room that
        // failed may have changed or gone.
        Popup_PrivateRoom::showError("JOIN_ROOM_ERROR_MESSAGE", requestRooms);
    };
    make<JoinRoomHelper>(ZoneDisplayNames::PRIVATE_ROOMS_ID, roomId, "", onEnded, onFail);
}

} // namespace fennimar
