#pragma once

#include "shell/popups/BaseSlideoutPopup.h"

namespace fennimar {

// TODO: a stand-in.
class Popup_MobileBonus : public BaseSlideoutPopup {
public:
    explicit Popup_MobileBonus(double) {}
};

} // namespace fennimar
