#pragma once

#include <vector>

#include "platform/core/Object.h"

namespace fennimar {

class Reply;
class Room;

/// Takes the creator of a private room to its table, and has their buddies invited. It outlives the page that starts
/// it, because the server seats the player whether or not that page is still open.
class CreatedRoomJoin : public Object {
public:
    CreatedRoomJoin(int roomId, std::vector<std::string> invitedUsers)
        : _targetRoomId(roomId), _invitedUsers(std::move(invitedUsers)) {}

    /// It disposes itself when it has ended.
    void start();

private:
    void askForSeat();
    void onReply(const Reply& reply);
    void onJoinRoom(const Ref<Room>& room);
    void fail();

    int _targetRoomId;
    std::vector<std::string> _invitedUsers;
};

} // namespace fennimar
