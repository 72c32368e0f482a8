#pragma once

#include "shell/popups/BaseSlideoutPopup.h"

namespace fennimar {

/// The band over the bottom bar with the Lucky Lotto, the progressive jackpot and the bonus cards.
class Popup_Jackpots : public BaseSlideoutPopup {
protected:
    void init() override;
};

} // namespace fennimar
