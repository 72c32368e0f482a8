#pragma once

#include "platform/display/Sprite.h"
#include "platform/motion/Animation.h"

namespace fennimar {

/// The spotlight that points from its origin at the seat whose turn it is.
class TableLight : public Sprite {
public:
    static constexpr double TWEEN_DURATION = 0.7;
    static constexpr double MAX_ALPHA = 0.7;

    explicit TableLight(double width, bool active = true);

    /// The beam keeps following the turn while it is not drawn.
    void setActive(bool active);
    /// A display position; anything else fades the beam out.
    void setSeatIndex(int index);

private:
    Ref<DisplayObject> _beam;
    bool _isLit = false;
    Scheduled _fade;
    Scheduled _turn;
};

} // namespace fennimar
