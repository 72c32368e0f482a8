#pragma once

#include "platform/display/Sprite.h"

namespace fennimar {

// TODO: the button strip.
class BottomBarButtons : public Sprite {
public:
    BottomBarButtons(double /*width*/, double /*height*/) {}

    void setScreenShotButtonState(bool /*active*/) {}
    void setTableKingButtonState(bool /*active*/) {}
    void setSoundButtonSelectedState(bool /*selected*/) {}
};

} // namespace fennimar
