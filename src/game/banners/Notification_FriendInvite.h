#pragma once

#include "shell/banners/BaseMessageWithButtonsNotification.h"

namespace fennimar {

/// A buddy's call to another table.
struct Invitation {
    std::string senderName;
    std::string senderDbid;
    std::string roomName;
    int roomId = 0;
    int zoneId = 0;
};

/// Shows an invitation, and follows it at a tap.
class Notification_FriendInvite : public BaseMessageWithButtonsNotification {
public:
    static constexpr const char* JOIN_BUTTON_NAME = "JoinButton";

    /// `canJoin` is whether the player may leave the present table just now.
    Notification_FriendInvite(Invitation invitation, bool canJoin);

    void setJoinButtonState(bool canJoin);

private:
    void join();

    Invitation _invitation;
};

} // namespace fennimar
