#pragma once

#include "shell/banners/BaseMessageWithButtonsNotification.h"

namespace fennimar {

/// Tells a player at a table that the progressive jackpot has been won. The winner may share it.
class Notification_JackpotWin : public BaseMessageWithButtonsNotification {
public:
    /// `winnings` is the amount as it is shown.
    Notification_JackpotWin(const std::string& winnings, bool myWin, const std::string& winnerName);

private:
    void share();

    std::string _shareText;
};

} // namespace fennimar
