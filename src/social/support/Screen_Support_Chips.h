#pragma once

#include "shell/popups/BaseScreen.h"

namespace fennimar {

/// The help page that names the units in which chips are counted, highest first.
class Screen_Support_Chips : public BaseScreen {
protected:
    void initialize() override;
};

} // namespace fennimar
