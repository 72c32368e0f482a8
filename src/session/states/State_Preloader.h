#pragma once

#include "shell/BaseState.h"

namespace fennimar {

/// The first state. It shows nothing, loads the pictures of the loading screen and builds the theme.
class State_Preloader : public BaseState {
protected:
    void init() override;

private:
    void onProgress(double progress);
};

} // namespace fennimar
