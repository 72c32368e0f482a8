#pragma once

#include "game/banners/BaseShareNotification.h"

namespace fennimar {

/// Announces the day's bonus of experience.
class Notification_DailyXP : public BaseShareNotification {
public:
    explicit Notification_DailyXP(double xp);

protected:
    ShareData shareData() const override;
};

} // namespace fennimar
