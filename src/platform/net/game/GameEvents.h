#pragma once

#include <string>
#include <vector>

#include "platform/core/Fields.h"
#include "platform/net/game/Room.h"

namespace fennimar {

struct ChatMessage {
    Ref<User> sender;
    std::string text;
};

/// The variables hold their new values already. A deleted one counts as changed.
struct UserVariablesUpdate {
    Ref<User> user;
    std::vector<std::string> changed;
};

struct RoomVariablesUpdate {
    Ref<Room> room;
    std::vector<std::string> changed;
};

/// What happens in the zone and in the player's room. A class that passes these events on inherits their names.
struct GameEvents {
    /// Also follows our own `disconnect`.
    static constexpr Event<> CONNECTION_LOST{"onConnectionLost"};
    static constexpr Event<> ROOM_LIST_UPDATE{"onRoomListUpdate"};
    static constexpr Event<Ref<Room>> JOIN_ROOM{"onJoinRoom"};
    static constexpr Event<std::string> JOIN_ROOM_ERROR{"onJoinRoomError"};
    static constexpr Event<ChatMessage> PUBLIC_MESSAGE{"onPublicMessage"};
    static constexpr Event<UserVariablesUpdate> USER_VARIABLES_UPDATE{"onUserVariablesUpdate"};
    static constexpr Event<RoomVariablesUpdate> ROOM_VARIABLES_UPDATE{"onRoomVariablesUpdate"};
    static constexpr Event<Ref<Room>> ROOM_LEFT{"onRoomLeft"};
    static constexpr Event<Ref<Room>> USER_COUNT_CHANGE{"onUserCountChange"};
    static constexpr Event<Ref<User>> USER_ENTER_ROOM{"onUserEnterRoom"};
    static constexpr Event<Ref<User>> USER_LEAVE_ROOM{"onUserLeaveRoom"};
    /// A spectator has become a player.
    static constexpr Event<Ref<User>> SPECTATOR_SWITCHED{"onSpectatorSwitched"};
    /// A player has become a spectator.
    static constexpr Event<Ref<User>> PLAYER_SWITCHED{"onPlayerSwitched"};
    static constexpr Event<Ref<Room>> ROOM_DELETED{"onRoomDeleted"};
    static constexpr Event<std::string> ADMIN_MESSAGE{"onAdminMessage"};
};

} // namespace fennimar
