#pragma once

#include <string>

#include "shell/popups/BaseMessagePopup.h"

namespace fennimar {

/// The connection to the game server has been lost: the player may reconnect, or report it.
class Popup_GameDisconnect : public BaseMessagePopup {
public:
    Popup_GameDisconnect();

    /// When the connection was last lost, in UTC, and the call stack at that moment. Both are for the report.
    static const std::string& disconnectTime();
    static const std::string& stackTrace();

private:
    void openReport();
    void onReportSent(BasePopup& report);
};

} // namespace fennimar
