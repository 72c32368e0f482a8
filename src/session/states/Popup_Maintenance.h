#pragma once

#include "shell/popups/BasePopup.h"

namespace fennimar {

/// The logo and the texts of the maintenance screen, with no background or buttons of their own.
class Popup_Maintenance : public BasePopup {
protected:
    void init() override;
};

} // namespace fennimar
