#pragma once

#include "platform/display/Sprite.h"

namespace fennimar {

/// One screen of the application as a whole: loading, login, maintenance, the lobby or the game room.
class BaseState : public Sprite {
protected:
    /// Builds the state, which is current by now but not yet shown.
    virtual void init() {}

private:
    friend class StateManager;
};

} // namespace fennimar
