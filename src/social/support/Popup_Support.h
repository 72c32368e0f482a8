#pragma once

#include "shell/popups/YoltBasePopup.h"

namespace fennimar {

/// The four help pages and the form for reporting a problem.
class Popup_Support : public YoltBasePopup {
public:
    /// In the order of the tabs.
    enum class Page { FEATURES, CHIPS, HAND_RANKS, TROUBLESHOOT, SUPPORT };

    explicit Popup_Support(Page first = Page::FEATURES);
};

} // namespace fennimar
