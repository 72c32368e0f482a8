#pragma once

#include "shell/popups/YoltBasePopup.h"

namespace fennimar {

/// Holds the form with which the player reports a lost connection.
class Popup_SupportDisconnect : public YoltBasePopup {
public:
    /// Bubbles up from the form when the web server has accepted the report.
    static constexpr Event<> REPORT_SENT_SUCCESS{"onReportSentSuccess"};

    Popup_SupportDisconnect();
};

} // namespace fennimar
