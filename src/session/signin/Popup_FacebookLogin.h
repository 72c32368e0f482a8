#pragma once

#include "session/signin/BaseLogoPopup.h"

namespace fennimar {

/// The choice between signing in through the social network and playing as a guest. It cannot be dismissed.
class Popup_FacebookLogin : public BaseLogoPopup {
public:
    Popup_FacebookLogin();

protected:
    void init() override;
};

} // namespace fennimar
