/*
 * Defines the columns of the private room list, each with the member it reads, and sizes the row
 * to the popup's content area.
 */
#include "lobby/privaterooms/PrivateRoomListAccessory.h"

#include "lobby/privaterooms/PrivateRoomData.h"
#include "shell/popups/YoltBasePopup.h"

namespace fennimar {

// The last four follow the order of HoldEmRoomData::cellTexts(). BLINDS is tied to the upper
// blind, though its cell shows both.
std::vector<HeaderData> PrivateRoomListAccessory::columns() {
    return {
        {"ROOM NAME", 0.189, "label", &IRoomData::roomName},
        {"CREATED BY", 0.181, "iconLabel", &PrivateRoomData::createdBy},
        {"BLINDS", 0.191, "blinds", &PrivateRoomData::maxBlind},
        {"MIN", 0.12, "minBuyIn", &PrivateRoomData::minBuyIn},
        {"MAX", 0.12, "maxBuyIn", &PrivateRoomData::maxBuyIn},
        {"PLAYERS", 0.116, "players", &IRoomData::satPlayers},
    };
}

PrivateRoomListAccessory::PrivateRoomListAccessory()
    : RoomListAccessory(columns(), YoltBasePopup::CONTENT_AREA().width) {}

} // namespace fennimar
