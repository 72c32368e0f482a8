#pragma once

#include "shell/popups/standard/YoltBluePatternPopup.h"

namespace fennimar {

/// The chips that a player gets for installing the game on a phone or tablet.
class Popup_MobileBonus : public YoltBluePatternPopup {
public:
    explicit Popup_MobileBonus(double bonusAmount);

protected:
    void init() override;

private:
    double _bonusAmount;
};

} // namespace fennimar
