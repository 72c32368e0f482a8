#pragma once

#include "shell/popups/YoltBasePopup.h"

namespace fennimar {

/// A full-screen popup with the loading screen's pattern behind its content.
class YoltBluePatternPopup : public YoltBasePopup {
protected:
    void init() override;
};

} // namespace fennimar
