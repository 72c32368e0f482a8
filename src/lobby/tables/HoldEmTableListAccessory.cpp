#include "lobby/tables/HoldEmTableListAccessory.h"

#include "lobby/GridPanel.h"
#include "lobby/tables/HoldEmRoomData.h"

namespace fennimar {

std::vector<HeaderData> HoldEmTableListAccessory::columns() {
    return {
        {"ID", 0.084, "label", &IRoomData::roomId},
        {"TABLE NAME", 0.202, "iconLabel", &IRoomData::roomName},
        // Blinds of 0.155 break the highest stakes ("$50 K / $100 K") between an amount and its "K" on a phone and
        // on a tablet, so they take 0.055 of the highest buy-ins' room, which never needs more than "$500 K".
        {"BLINDS", 0.21, "blinds", &HoldEmRoomData::maxBlind},
        {"MIN", 0.115, "minBuyIn", &HoldEmRoomData::minBuyIn},
        {"MAX", 0.139, "maxBuyIn", &HoldEmRoomData::maxBuyIn},
        {"PLAYERS", 0.104, "players", &IRoomData::satPlayers},
    };
}

HoldEmTableListAccessory::HoldEmTableListAccessory() : RoomListAccessory(columns(), GridPanel::gridArea().width) {}

} // namespace fennimar
