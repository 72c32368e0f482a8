#pragma once

#include "platform/kit/lists/ListItem.h"

namespace fennimar {

class Avatar;
class Fields;

/// One buddy who is online, and where.
struct FriendOnlineData : ListItem {
    /// From a record of the server's list of buddies.
    explicit FriendOnlineData(const Fields& record);

    const Ref<Avatar> avatar;
    const int zoneId;
    const int roomId;
    /// Empty in a zone's lobby.
    const std::string roomName;
    /// Whether the player holds an invitation to the buddy's private room.
    const bool isInvited;
    bool isJoinEnabled = true;
};

} // namespace fennimar
