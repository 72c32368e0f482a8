#pragma once

#include "table/panel/BasePlayerPanelState.h"

namespace fennimar {

/// Tells a seated player that they are not in this hand.
class WaitForNextHand : public BasePlayerPanelState {
public:
    explicit WaitForNextHand(Size size);
};

} // namespace fennimar
