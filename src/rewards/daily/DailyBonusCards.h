#pragma once

#include "platform/display/Sprite.h"

namespace fennimar {

/// The card side of the daily bonus: today's card, or a lock when there is no room for one, above the cards held.
class DailyBonusCards : public Sprite {
public:
    DailyBonusCards(double width, double height, const std::string& bonusCard);
};

} // namespace fennimar
