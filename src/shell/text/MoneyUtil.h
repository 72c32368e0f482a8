#pragma once

#include <string>
#include <vector>

namespace fennimar {

struct AmountStyle {
    /// False for experience points, which the server's units never apply to.
    bool useCustomExts = true;
    /// " MILLION" instead of " M".
    bool longExt = false;
    int decimalPlaces = 3;
    /// Keeps trailing zeros.
    bool fixedDecimalPlaces = false;
};

/// Writes chip and experience amounts in the units that the server counts in.
namespace MoneyUtil {

/// Entry i is the suffix of the unit 1000 to the power i.
using Suffixes = std::vector<std::string>;

/// "1.235 M".
std::string getShortenedCashString(double value, AmountStyle style = {});
/// "1,234,567"; the shortened form where that would be too long to read.
std::string getLongCashString(double value, bool useCustomExts = true);
/// "$1.235 M", the way chips are shown nearly everywhere.
std::string chips(double value);

/// The power of 1000 in which the server counts chips.
int multiplier_power();
void setMultiplierPower(int power);

const Suffixes& Short_Cash_Exts();
void setShortCashExts(Suffixes suffixes);
/// The first `count` short suffixes, or as many as there are.
Suffixes getShortCashExts(std::size_t count = std::string::npos);

const Suffixes& Long_Cash_Exts();
/// Stores " MILLION" as " Million".
void setLongCashExts(Suffixes suffixes);

} // namespace MoneyUtil
} // namespace fennimar
