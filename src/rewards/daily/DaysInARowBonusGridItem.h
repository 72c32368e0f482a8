#pragma once

#include "platform/display/Sprite.h"

namespace fennimar {

/// One day of the run: what it brought, or its number if it is still to come. Days are counted from 0.
class DaysInARowBonusGridItem : public Sprite {
public:
    static constexpr Rgb PREVIOUS_COLOUR = 0x4F7FD5;
    static constexpr Rgb CURRENT_COLOUR = 0xF70000;
    static constexpr Rgb FUTURE_COLOUR = 0xFAAB00;

    DaysInARowBonusGridItem(double width, double height, int dayIndex, int currentDay, double dayBonus);
};

} // namespace fennimar
