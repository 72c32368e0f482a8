#pragma once

#include "game/banners/BaseShareNotification.h"

namespace fennimar {

/// Announces an achievement that the player has unlocked.
class Notification_Achievement : public BaseShareNotification {
public:
    Notification_Achievement(int achievementId, std::string achievementName);

protected:
    ShareData shareData() const override;

private:
    int _achievementId;
    std::string _achievementName;
};

} // namespace fennimar
