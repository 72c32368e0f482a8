#pragma once

#include "lobby/tables/RoomListAccessory.h"
#include "style/StyleNames.h"

namespace fennimar {

/// The columns of a sit-and-go table's row.
class TournamentTableListAccessory : public RoomListAccessory {
public:
    static constexpr std::string_view ROW_STYLE = StyleNames::TOURNAMENT_TABLE_LIST_DEFAULT_LIST_ITEM_RENDERER;
    static std::vector<HeaderData> columns();

    TournamentTableListAccessory();
};

} // namespace fennimar
