#pragma once

#include "session/states/State_CommonLoading.h"

namespace fennimar {

/// The login gate, to which every sign-out, cancel and reconnect returns. It asks whether logins are open and picks
/// the way in.
class State_AutoLogin : public State_CommonLoading {
public:
    /// Switches to a new one.
    static void enter();

protected:
    void init() override;
};

} // namespace fennimar
