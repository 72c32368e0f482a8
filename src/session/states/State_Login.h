#pragma once

#include "session/states/State_CommonLoading.h"

namespace fennimar {

/// The sign-in choice, for a player whom this device does not know.
class State_Login : public State_CommonLoading {
protected:
    void init() override;
};

} // namespace fennimar
