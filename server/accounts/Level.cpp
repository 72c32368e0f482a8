/*
 * Finds a level by climbing from the first until its end lies beyond the experience, then picks
 * the title.
 */
#include "server/accounts/Level.h"

#include <algorithm>
#include <array>

#include "platform/core/Numbers.h"

namespace fennimar::server {
namespace {

/// Each level is this much longer than the one before.
constexpr double LEVEL_STEP = 100;
constexpr int LEVELS_PER_TITLE = 10;
constexpr std::array<std::string_view, 6> TITLES{"Rookie", "Regular", "Grinder", "Shark", "Pro", "Legend"};

} // namespace

Level levelAt(double experience) {
    Level level{.end = LEVEL_STEP};
    while (experience >= level.end) {
        level.start = level.end;
        // At 100 experience level 2 begins and ends at 100 + 200 = 300; level 3 ends at 600.
        level.end += ++level.number * LEVEL_STEP;
    }
    // Levels 1 to 9 are "Rookie", 10 is "Regular", and from 50 on the last title stays.
    level.title = TITLES[std::min(level.number / LEVELS_PER_TITLE, countOf(TITLES) - 1)];
    return level;
}

} // namespace fennimar::server
