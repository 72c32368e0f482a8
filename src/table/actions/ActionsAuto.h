#pragma once

#include "table/TableMode.h"
#include "table/actions/BaseActions.h"

namespace fennimar {

class Radio;
class ToggleGroup;

/// The toggles by which the player chooses, while others act, how to answer the next bet request.
class ActionsAuto : public BaseActions {
public:
    explicit ActionsAuto(Size size);

    /// Forgets the choice and the amount to call.
    void clearToggles();
    /// A new amount takes back a choice of Call or Check, and no other.
    void updateValues(double toCall, TableMode tableMode);
    /// Sends the choice, if there is one, and clears it.
    bool checkAutoAction(int bidId, double maxBet);

private:
    static constexpr double UNKNOWN = -1;

    Ref<Radio> addToggle(const std::string& label, std::string_view style, std::string_view picture,
                         std::string_view selectedPicture);
    void callOrCheck(int bidId, std::string_view callAction);

    Ref<ToggleGroup> _choice;
    Ref<Radio> _allIn, _call, _check, _callAny, _fold, _checkFold;
    double _currentToCall = UNKNOWN;
};

} // namespace fennimar
