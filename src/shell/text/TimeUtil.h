#pragma once

#include <string>
#include <string_view>

/// Clock texts for countdowns. The leading unit is not capped, and a time that has passed reads as zero.
namespace fennimar::TimeUtil {

/// "01:05".
std::string getTimeCodeStringMMSS(int seconds);
/// "01:02:05".
std::string getTimeCodeStringHHMMSS(int seconds, std::string_view separator = ":");

} // namespace fennimar::TimeUtil
