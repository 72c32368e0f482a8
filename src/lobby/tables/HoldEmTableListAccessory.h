#pragma once

#include "lobby/tables/RoomListAccessory.h"
#include "style/StyleNames.h"

namespace fennimar {

/// The columns of a cash table's row.
class HoldEmTableListAccessory : public RoomListAccessory {
public:
    static constexpr std::string_view ROW_STYLE = StyleNames::HOLD_EM_TABLE_LIST_DEFAULT_LIST_ITEM_RENDERER;
    static std::vector<HeaderData> columns();

    HoldEmTableListAccessory();
};

} // namespace fennimar
