#pragma once

#include "platform/display/Sprite.h"

namespace fennimar {

/// The game's logo, across which a shine sweeps now and then. It measures as the logo alone.
class AnimatedTitle : public Sprite {
public:
    AnimatedTitle();

    Rect localBounds() const override { return _logoBounds; }

private:
    Rect _logoBounds;
};

} // namespace fennimar
