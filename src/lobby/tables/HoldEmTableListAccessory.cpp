#include "lobby/tables/HoldEmTableListAccessory.h"

#include "lobby/GridPanel.h"
#include "lobby/tables/HoldEmRoomData.h"

namespace fennimar {

std::vector<HeaderData> HoldEmTableListAccessory::columns() {
    return {
        {"ID", 0.084, "label", &IRoomData::roomId},
        {"TABLE NAME", 0.202, "iconLabel", &IRoomData::roomName},
        {"BLINDS", 0.21, "blinds", &HoldEmRoomData::maxBlind},
        {"MIN", 0.125, "minBuyIn", &HoldEmRoomData::minBuyIn},
        {"MAX", 0.129, "maxBuyIn", &HoldEmRoomData::maxBuyIn},
        {"PLAYERS", 0.104, "players", &IRoomData::satPlayers},
    };
}

HoldEmTableListAccessory::HoldEmTableListAccessory() : RoomListAccessory(columns(), GridPanel::gridArea().width) {}

} // namespace fennimar
