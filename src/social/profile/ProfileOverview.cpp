/*
 * Reads the server's profile object into a ProfileOverview and words the remaining VIP time. Of
 * the two expiry times the later one counts, and a required XP of 0 gives a progress of 0 instead
 * of a division by zero.
 */
#include "social/profile/ProfileOverview.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <fmt/core.h>

#include "platform/core/Json.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/runtime/Timers.h"

namespace fennimar {

namespace {

constexpr double SECONDS_A_DAY = 24 * 60 * 60;
constexpr double DAYS_A_MONTH = 31;

} // namespace

// The range is checked before the cast, so -1 or a number past BLOCKED becomes NONE. This relies
// on BLOCKED staying the last enumerator.
FriendStatus friendStatusOf(int number) {
    const bool isKnown = number >= 0 && number <= static_cast<int>(FriendStatus::BLOCKED);
    return isKnown ? static_cast<FriendStatus>(number) : FriendStatus::NONE;
}

ProfileOverview ProfileOverview::read(const Json& values) {
    const double required = values["level_xp_required"].number();
    return {
        .level = values["level"].integer(),
        .levelProgress = required > 0 ? values["current_level_xp"].number() / required : 0,
        .chips = values["cash"].number(),
        .bullion = values["bullion"].integer(),
        .flag = values["flag"].integer(),
        .likeCount = values["liked_count"].integer(),
        .vipEnd = std::max(values["elite_expire"].number(), values["day_pass_expire"].number()),
        .isBlocked = values["user_blocked"].integer() == 1,
        .isLoved = values["user_liked"].integer() == 1,
        .friendStatus = friendStatusOf(values["friend_status"].integer()),
    };
}

std::string vipTimeLeft(double vipEnd) {
    const std::int64_t now = timers().epochMilliseconds() / 1000;
    // Both times are in seconds since the epoch. With 40.5 days left the text is "1 Month" and "10
    // Days", because the remaining 9.5 days are rounded up.
    const double days = (vipEnd - static_cast<double>(now)) / SECONDS_A_DAY;

    std::vector<std::string> lines;
    const auto add = [&](int count, std::string_view unit) {
        // Counts of zero or less add no line, so an expired time gives an empty text, which
        // ProfileActions takes as no VIP.
        if (count > 0) lines.push_back(fmt::format("{} {}{}", count, unit, count > 1 ? "s" : ""));
    };
    add(toInteger(days / DAYS_A_MONTH), "Month");
    add(toInteger(std::ceil(std::fmod(days, DAYS_A_MONTH))), "Day");
    return join(lines, "\n");
}

} // namespace fennimar
