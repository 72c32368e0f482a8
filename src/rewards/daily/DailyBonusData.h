#pragma once

#include <string>

namespace fennimar {

/// What today's daily bonus is made of.
struct DailyBonusData {
    /// What that day of the run brings, counted from 0.
    double getDayInARowBonus(int dayIndex) const { return bonusCash + inARowCash / (dayInARow + 1) * (dayIndex + 1); }

    double bonusCash = 0;
    double clubCash = 0;
    double inARowCash = 0;
    double eliteBonusCash = 0;
    double totalBonusCash = 0;
    /// Today's place in the run of days, counted from 0.
    double dayInARow = 0;
    /// Empty when the player's five slots are full.
    std::string bonusCard;
    /// What the player would get on top as a VIP member.
    double potentialEliteBonusCash = 0;
};

} // namespace fennimar
