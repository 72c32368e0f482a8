/*
 * Defines the columns of a sit-and-go row and passes them to the shared row layout, together with
 * the width of the grid.
 */
#include "lobby/tables/TournamentTableListAccessory.h"

#include "lobby/GridPanel.h"
#include "lobby/tables/TournamentRoomData.h"

namespace fennimar {

std::vector<HeaderData> TournamentTableListAccessory::columns() {
    // The fractions add up to 0.907, which leaves 0.093 of the row for the join button.
    return {
        {"ID", 0.066, "label", &IRoomData::roomId},
        {"TABLE NAME", 0.195, "iconLabel", &IRoomData::roomName},
        {"FEE", 0.094, "fee", &TournamentRoomData::fee},
        {"PLAYERS", 0.122, "players", &IRoomData::satPlayers},
        {"STATUS", 0.11, "status", &TournamentRoomData::status},
        {"STARTING", 0.13, "starting", &TournamentRoomData::starting},
        {"PRIZES", 0.19, "prizes", &TournamentRoomData::firstPrize},
    };
}

TournamentTableListAccessory::TournamentTableListAccessory()
    : RoomListAccessory(columns(), GridPanel::gridArea().width) {}

} // namespace fennimar
