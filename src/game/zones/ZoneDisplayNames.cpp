/*
 * Looks zones up in the `ZoneOrder` table by id or by either of their two names. One helper turns
 * an id into a row, the other a name into an id, and the public functions chain them. A miss
 * passes through the chain as -1 and ends as an empty name or `false`.
 */
#include "game/zones/ZoneDisplayNames.h"

#include <algorithm>

#include "platform/core/Numbers.h"

namespace fennimar::ZoneDisplayNames {

// Ties the id to the table's order: moving the row without changing the constant stops the build.
static_assert(ZoneOrder[PRIVATE_ROOMS_ID].actualName == PRIVATE_ROOMS);

namespace {

// `canJoin` defaults to true, so the fallback row has to clear it, or an unknown zone would count
// as joinable.
Zone zoneOf(int id) {
    return isIndexOf(id, ZoneOrder) ? ZoneOrder[id] : Zone{.canJoin = false};
}

// `kind` selects the column to search, and the match must be exact. "Fast" in the display column
// gives 4; in the actual-name column it gives -1.
int idOf(std::string_view name, std::string_view Zone::*kind) {
    const auto* zone = std::ranges::find(ZoneOrder, name, kind);
    return zone == ZoneOrder.end() ? -1 : static_cast<int>(zone - ZoneOrder.begin());
}

} // namespace

std::string getActualNameFromZoneID(int id) {
    return std::string(zoneOf(id).actualName);
}

std::string getDisplayNameFromZoneID(int id) {
    return std::string(zoneOf(id).displayName);
}

int getZoneIDFromActualName(std::string_view actualName) {
    return idOf(actualName, &Zone::actualName);
}

int getZoneIDFromDisplayName(std::string_view displayName) {
    return idOf(displayName, &Zone::displayName);
}

std::string DisplayName(std::string_view actualName) {
    return getDisplayNameFromZoneID(getZoneIDFromActualName(actualName));
}

std::string ActualName(std::string_view displayName) {
    return getActualNameFromZoneID(getZoneIDFromDisplayName(displayName));
}

bool CanJoin(std::string_view actualName) {
    return zoneOf(getZoneIDFromActualName(actualName)).canJoin;
}

} // namespace fennimar::ZoneDisplayNames
