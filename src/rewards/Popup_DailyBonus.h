#pragma once

#include "rewards/DailyBonusData.h"
#include "shell/popups/YoltBasePopup.h"

namespace fennimar {

// TODO: the daily bonus.
class Popup_DailyBonus : public YoltBasePopup {
public:
    explicit Popup_DailyBonus(const DailyBonusData& /*data*/) { setButtons({{"Accept"}}); }
};

} // namespace fennimar
