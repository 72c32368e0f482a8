#pragma once

#include "shell/banners/BaseMessageWithButtonsNotification.h"

namespace fennimar {

/// Tells the player of another's like, and offers to give one back.
class Notification_UserLove : public BaseMessageWithButtonsNotification {
public:
    Notification_UserLove(std::string dbid, const std::string& name, bool alreadyLikes);

private:
    void sendLike();

    std::string _senderId;
};

} // namespace fennimar
