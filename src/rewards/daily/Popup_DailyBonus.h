#pragma once

#include "rewards/daily/DailyBonusData.h"
#include "shell/popups/YoltBasePopup.h"

namespace fennimar {

/// Today's free chips and bonus card. They are collected the moment that it shows.
class Popup_DailyBonus : public YoltBasePopup {
public:
    explicit Popup_DailyBonus(DailyBonusData data);

protected:
    void init() override;

private:
    void addBonusSide(const Rect& side);
    void addSumLine(const Rect& line);
    void addChipCount(std::string_view titleId, double chips, const Rect& area);

    DailyBonusData _data;
};

} // namespace fennimar
