#pragma once

#include "lobby/tables/RoomListAccessory.h"
#include "style/StyleNames.h"

namespace fennimar {

/// The columns of a private room's row.
class PrivateRoomListAccessory : public RoomListAccessory {
public:
    static constexpr std::string_view ROW_STYLE = StyleNames::PRIVATE_ROOM_LIST_DEFAULT_LIST_ITEM_RENDERER;
    static std::vector<HeaderData> columns();

    PrivateRoomListAccessory();
};

} // namespace fennimar
