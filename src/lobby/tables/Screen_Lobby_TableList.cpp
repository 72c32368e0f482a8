/*
 * Fills a table list with the rooms of the current zone and answers what the player does in it.
 * The ids of hidden rooms are requested first; their reply is stored and triggers the request for
 * the room list, whose update builds the rows. Selecting a row requests its seats, and that reply
 * goes back to the list. Joining blocks the join buttons until the attempt has ended.
 */
#include "lobby/tables/Screen_Lobby_TableList.h"

#include <algorithm>

#include "game/zones/JoinRoomHelper.h"
#include "game/zones/ZoneDisplayNames.h"
#include "lobby/GameKinds.h"
#include "lobby/tables/AtTableList.h"
#include "lobby/tables/HoldEmRoomData.h"
#include "lobby/tables/HoldEmTableListAccessory.h"
#include "lobby/tables/TableList.h"
#include "lobby/tables/TournamentRoomData.h"
#include "lobby/tables/TournamentTableListAccessory.h"
#include "platform/core/Numbers.h"
#include "session/ServerConnection.h"
#include "session/SessionManager.h"
#include "ui/lists/DataGrid.h"

namespace fennimar {

namespace {

constexpr int POOL_SIZE = 7;
/// What a seat count of 0 stands for.
constexpr int DEFAULT_SEATS = 5;

// Positions of the fields within one seat record; those between the first name and the user id are
// not read.
enum SeatField { SEAT_INDEX = 0, FIRST_NAME = 1, USER_ID = 5 };

bool isTournamentZone() {
    return ServerConnection::Instance().currentZone() == TOURNAMENT_KIND.zone;
}

Ref<IRoomData> cashRow(const Room& room) {
    const HoldEmRoomData::Stakes stakes{
        .minBlind = room.numberVariable("blind_small"),
        .maxBlind = room.numberVariable("blind_big"),
        .minBuyIn = room.numberVariable("buyin_min"),
        .maxBuyIn = room.numberVariable("buyin_max"),
    };
    return make<HoldEmRoomData>(room.getId(), room.getName(), stakes, room.getUserCount(), room.getMaxUsers());
}

Ref<IRoomData> tournamentRow(const Room& room) {
    const TournamentRoomData::Terms terms{
        .fee = room.numberVariable("tournament_fee"),
        .status = room.integerVariable("status"),
        .starting = room.numberVariable("buyin_min"),
        .prizes = {room.integerVariable("win_1"), room.integerVariable("win_2"), room.integerVariable("win_3")},
    };
    return make<TournamentRoomData>(room.getId(), room.getName(), terms, room.getUserCount(), room.getMaxUsers());
}

// Field 2 of the reply holds the seat count and field 3 the records, split by "|" with their
// fields split by ";".
std::vector<AtTableData> seatsIn(const Reply& reply) {
    const int count = reply.integer(2);
    // A count of 0 gives 5 seats, a negative one gives none, and one above MAX_USERS is cut to it.
    // Seats without a record stay as they were made, so the strip can show them too.
    std::vector<AtTableData> seats(count == 0 ? DEFAULT_SEATS : std::clamp(count, 0, AtTableList::MAX_USERS));
    for (const Fields& record : reply.records(3, '|', ';')) {
        const int index = record.integer(SEAT_INDEX);
        // A record that names a seat outside the table is dropped rather than written past the end
        // of the vector.
        if (!isIndexOf(index, seats)) continue;
        seats[index].userId = record.text(USER_ID);
        if (record.has(FIRST_NAME)) seats[index].firstName = record.text(FIRST_NAME);
    }
    return seats;
}

void requestHiddenRooms() {
    sendToZone("gHR");
}

void requestSeats(const Ref<IRoomData>& room) {
    // The room is null when the selection has been cleared, and then there is nothing to ask.
    if (room) sendToZone("gTP", Json::object({{"table_id", room->roomId()}}));
}

} // namespace

void Screen_Lobby_TableList::initialize() {
    _tableList = addChild(make<TableList>(size()));
    // The row kind is fixed here, while showRooms picks the row data by the zone at that moment.
    // The two must agree, as the cells take their texts by position.
    if (isTournamentZone()) {
        _tableList->setRowKind<TournamentTableListAccessory>(POOL_SIZE);
    } else {
        _tableList->setRowKind<HoldEmTableListAccessory>(POOL_SIZE);
    }
    listen(*_tableList, TableList::ROOM_LIST_TRIGGERED, requestSeats);
    listen(*_tableList, DataGrid::REFRESH, requestHiddenRooms);
    listen(*_tableList, RoomListAccessory::JOIN_TRIGGERED, &Screen_Lobby_TableList::join);

    listen(ServerConnection::Instance(), ServerConnection::EXTENSION_RESPONSE, &Screen_Lobby_TableList::onReply);
    listen(ServerConnection::Instance(), ServerConnection::ROOM_LIST_UPDATE, &Screen_Lobby_TableList::showRooms);
    // Comes after the listeners are in place, so that the reply finds them.
    requestHiddenRooms();
}

void Screen_Lobby_TableList::onReply(const Reply& reply) {
    // A disabled list belongs to a zone that is being left, so replies that arrive meanwhile must
    // not change it.
    if (!isEnabled()) return;
    if (reply.name() == "rUHR") {
        // Stored before the room list is requested, because isListed turns down every room until
        // these ids are known.
        _hiddenRoomIds = reply.list(2, ',');
        ServerConnection::Instance().requestRoomList();
    } else if (reply.name() == "rTP") {
        _tableList->setAtTableUsers(seatsIn(reply));
    }
}

void Screen_Lobby_TableList::showRooms() {
    if (!isEnabled()) return;
    std::vector<Ref<IRoomData>> rows;
    for (const auto& room : ServerConnection::Instance().getRoomList()) {
        if (isListed(*room)) rows.push_back(isTournamentZone() ? tournamentRow(*room) : cashRow(*room));
    }
    // Fullest tables come first, and equal ones keep the order of the room list: counts of 2, 5, 2
    // become 5, 2, 2 with the two 2s in their former order.
    std::ranges::stable_sort(rows, std::greater{}, [](const auto& row) { return row->satPlayers(); });
    _tableList->setRooms(rows);
}

bool Screen_Lobby_TableList::isListed(const Room& room) const {
    if (!_hiddenRoomIds || room.isLimbo()) return false;
    // Hidden rooms are matched by id, compared as text, and excluded tables by their exact name.
    return std::ranges::count(*_hiddenRoomIds, std::to_string(room.getId())) == 0 &&
           std::ranges::count(SessionManager::Instance().tableExclusions(), room.getName()) == 0;
}

void Screen_Lobby_TableList::join(int roomId) {
    // A disabled list still shows the rooms of the zone that is being left.
    if (roomId <= 0 || !isEnabled()) return;
    // Blocks the buttons of all the rows, so that a second join cannot be started from here while
    // one is under way.
    _tableList->setJoinEnabled(false);
    // One callback serves as both endings, so the buttons come back whichever is called. The guard
    // makes it do nothing once this screen is disposed.
    const Callback<> onEnded = guarded([this] { _tableList->setJoinEnabled(true); });
    const int zoneId = ZoneDisplayNames::getZoneIDFromActualName(ServerConnection::Instance().currentZone());
    make<JoinRoomHelper>(zoneId, roomId, "", onEnded, onEnded);
}

} // namespace fennimar
