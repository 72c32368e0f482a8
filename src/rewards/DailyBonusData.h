#pragma once

#include <string>

namespace fennimar {

/// What today's daily bonus is made of.
struct DailyBonusData {
    double bonusCash = 0;
    double clubCash = 0;
    double inARowCash = 0;
    double eliteBonusCash = 0;
    double totalBonusCash = 0;
    double dayInARow = 0;
    std::string bonusCard;
    /// What the player would get on top as a VIP member.
    double potentialEliteBonusCash = 0;
};

} // namespace fennimar
