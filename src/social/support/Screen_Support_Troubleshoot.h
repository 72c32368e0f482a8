#pragma once

#include "shell/popups/BaseScreen.h"

namespace fennimar {

/// The help page for when something has gone wrong.
class Screen_Support_Troubleshoot : public BaseScreen {
protected:
    void initialize() override;
};

} // namespace fennimar
