/*
 * Fills a row with one equally wide item for each day of the run. With bonusCash 1000, inARowCash
 * 600 and dayInARow 2, the items get 1200, 1400, 1600, 1800 and 2000.
 */
#include "rewards/daily/DaysInARowBonusGrid.h"

#include "platform/core/Numbers.h"
#include "rewards/daily/DailyBonusData.h"
#include "rewards/daily/DaysInARowBonusGridItem.h"
#include "style/Theme.h"

namespace fennimar {

DaysInARowBonusGrid::DaysInARowBonusGrid(double width, double height, const DailyBonusData& data)
    : LayoutGroup(Theme::DAYS_IN_A_ROW_LAYOUT_GROUP) {
    setSize(width, height);
    for (int day = 0; day < MAX_DAYS_IN_A_ROW; ++day) {
        addChild(make<DaysInARowBonusGridItem>(width / MAX_DAYS_IN_A_ROW, height, day, toInteger(data.dayInARow),
                                               data.getDayInARowBonus(day)));
    }
}

} // namespace fennimar
