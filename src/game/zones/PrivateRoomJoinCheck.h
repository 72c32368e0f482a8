#pragma once

#include <string_view>

#include "platform/core/Fields.h"
#include "platform/core/Object.h"

namespace fennimar {

/// Asks the server whether a private room can be joined. It disposes itself, and then calls one of its two functions.
class PrivateRoomJoinCheck : public Object {
public:
    /// `roomId` is the private room's own number, not that of its game-server room.
    PrivateRoomJoinCheck(int roomId, Callback<> onSuccess, Callback<> onFail);

private:
    void onReply(const Reply& reply);
    void checkServerRoom(int serverRoomId);
    void refuse(std::string_view messageId);
    void finish(bool canJoin);

    HeldCallback<> _onSuccess;
    HeldCallback<> _onFail;
};

} // namespace fennimar
