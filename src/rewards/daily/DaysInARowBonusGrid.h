#pragma once

#include "platform/kit/LayoutGroup.h"

namespace fennimar {

struct DailyBonusData;

/// The run of days on which the daily bonus grows.
class DaysInARowBonusGrid : public LayoutGroup {
public:
    static constexpr int MAX_DAYS_IN_A_ROW = 5;

    DaysInARowBonusGrid(double width, double height, const DailyBonusData& data);
};

} // namespace fennimar
