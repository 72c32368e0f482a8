#pragma once

#include "shell/popups/BaseScreen.h"

namespace fennimar {

/// The help page that describes the game's features, each beside its picture.
class Screen_Support_Features : public BaseScreen {
protected:
    void initialize() override;
};

} // namespace fennimar
