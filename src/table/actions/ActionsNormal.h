#pragma once

#include "platform/motion/Animation.h"
#include "table/actions/BaseActions.h"
#include "table/panel/PlayerPanelParams.h"

namespace fennimar {

class Popup_TableActionRaise;
class TimerBar;

/// The buttons that answer a bet request, over the player's turn timer.
class ActionsNormal : public BaseActions {
public:
    static constexpr double TIMER_WARNING_SECS = 5;

    explicit ActionsNormal(Size size);

    /// Offers the buttons that suit the request, and starts its timer.
    void updateValues(const BetRequest& request);
    /// Stops the timer where it stands.
    void stop();
    void closeRaisePopup();

private:
    void addButtons();
    void addTimer();
    void bid(double amount, std::string_view type, std::string_view action = {});
    void fold();
    void goAllIn();
    /// The first tap opens the raise panel, and the second sends its amount.
    void onRaise();

    BetRequest _request;
    Ref<Button> _pot, _allIn, _check, _call, _fold, _raise;
    Ref<TimerBar> _timer;
    Scheduled _warning;
    Weak<Popup_TableActionRaise> _raiseActionPopup;
};

} // namespace fennimar
