#pragma once

#include "platform/display/Sprite.h"

namespace fennimar {

/// What is shown behind the application state.
class BaseBackground : public Sprite {
protected:
    /// Builds the background, before it is shown.
    virtual void init() {}

private:
    friend class BackgroundManager;
};

} // namespace fennimar
