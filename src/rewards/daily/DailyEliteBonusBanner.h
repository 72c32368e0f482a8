#pragma once

#include "platform/display/Sprite.h"

namespace fennimar {

/// Says what VIP membership has added to the daily bonus, or would have.
class DailyEliteBonusBanner : public Sprite {
public:
    DailyEliteBonusBanner(double width, double height, double eliteChipBonus);
};

} // namespace fennimar
