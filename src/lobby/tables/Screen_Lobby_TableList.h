#pragma once

#include "platform/core/Fields.h"
#include "shell/popups/BaseScreen.h"

namespace fennimar {

class IRoomData;
class Room;
class TableList;

/// The tables of the zone that the player is in. While it is disabled, it hears nothing from the server.
class Screen_Lobby_TableList : public BaseScreen {
protected:
    void initialize() override;

private:
    void onReply(const Reply& reply);
    void showRooms();
    bool isListed(const Room& room) const;
    void join(int roomId);

    Ref<TableList> _tableList;
    /// Until the server has named them, no room is listed.
    std::optional<Fields> _hiddenRoomIds;
};

} // namespace fennimar
