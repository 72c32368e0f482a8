#pragma once

#include "shell/banners/BaseMessageWithButtonsNotification.h"

namespace fennimar {

/// Tells a player at a table that the Lucky Lotto can be claimed.
class Notification_ZadirIvovu : public BaseMessageWithButtonsNotification {
public:
    Notification_ZadirIvovu();

private:
    void claim();
};

} // namespace fennimar
