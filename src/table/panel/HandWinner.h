#pragma once

#include "table/panel/BasePlayerPanelState.h"
#include "table/panel/PlayerPanelParams.h"

namespace fennimar {

class Label;

/// The banner that says who has won which pot, with what, and how much.
class HandWinner : public BasePlayerPanelState {
public:
    explicit HandWinner(Size size);

    /// Slides the texts in from the edges.
    void setHandWinnerDetails(const HandWinnerDetails& details);

private:
    Ref<Label> _winnerName;
    Ref<Label> _potName;
    Ref<Label> _winningHand;
    Ref<Label> _winAmount;
};

} // namespace fennimar
