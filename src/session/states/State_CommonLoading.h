#pragma once

#include "shell/BaseState.h"

namespace fennimar {

/// The look that the loading and login states share: the splash picture above a pulsing dot.
class State_CommonLoading : public BaseState {
protected:
    void init() override;

    /// Whether the look fades in.
    bool _showLogoFirst = false;
};

} // namespace fennimar
