/*
 * Formats seconds as zero-padded clock text, raising negative input to zero first. For example,
 * 3725 gives "62:05" in minutes and seconds, and "01:02:05" with hours.
 */
#include "shell/text/TimeUtil.h"

#include <algorithm>

#include <fmt/core.h>

namespace fennimar::TimeUtil {

std::string getTimeCodeStringMMSS(int seconds) {
    seconds = std::max(seconds, 0);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

std::string getTimeCodeStringHHMMSS(int seconds, std::string_view separator) {
    seconds = std::max(seconds, 0);
    return fmt::format("{1:02}{0}{2:02}{0}{3:02}", separator, seconds / 3600, seconds / 60 % 60, seconds % 60);
}

} // namespace fennimar::TimeUtil
