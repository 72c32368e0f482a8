#pragma once

#include "shell/banners/BaseMessageWithButtonsNotification.h"

namespace fennimar {

/// A buddy request that reaches the player at a table. Left alone, it sends no answer.
class Notification_FriendRequest : public BaseMessageWithButtonsNotification {
public:
    /// `id` is that of the request's message.
    Notification_FriendRequest(const std::string& friendName, const std::string& id);
};

} // namespace fennimar
