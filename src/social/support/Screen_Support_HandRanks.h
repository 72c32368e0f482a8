#pragma once

#include "shell/popups/BaseScreen.h"

namespace fennimar {

/// The help page that shows the ten poker hands, best first.
class Screen_Support_HandRanks : public BaseScreen {
protected:
    void initialize() override;
};

} // namespace fennimar
