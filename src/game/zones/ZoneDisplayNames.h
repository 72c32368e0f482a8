#pragma once

#include <array>
#include <string>
#include <string_view>

/// The game server's ten zones. A zone's id, by which the server names it, is its place in `ZoneOrder`.
namespace fennimar::ZoneDisplayNames {

/// The zone of the first login, and the one that a private room is left for.
inline constexpr std::string_view LONDON = "London";
inline constexpr std::string_view PRIVATE_ROOMS = "Private Rooms";
inline constexpr int PRIVATE_ROOMS_ID = 9;

struct Zone {
    std::string_view actualName;
    std::string_view displayName;
    bool canJoin = true;
};

inline constexpr std::array<Zone, 10> ZoneOrder{{
    {"Offline", "Offline"},
    {"Las Vegas", "VIP"},
    {LONDON, "Hold 'Em"},
    {"Monte Carlo", "All In Fold"},
    {"Atlanta", "Fast"},
    {"Hong Kong", "Heads Up"},
    {"SitNGo", "Tournament"},
    {"Weekly", "Weekly", false},
    {"Elite", "Weekly VIP", false},
    {PRIVATE_ROOMS, "Private Rooms"},
}};

/// A zone that is not in the table has the empty name and the id -1.
std::string getActualNameFromZoneID(int id);
std::string getDisplayNameFromZoneID(int id);
int getZoneIDFromActualName(std::string_view actualName);
int getZoneIDFromDisplayName(std::string_view displayName);
std::string DisplayName(std::string_view actualName);
std::string ActualName(std::string_view displayName);

/// Whether an invitation into the zone, or a listed player's table in it, can be followed.
bool CanJoin(std::string_view actualName);

} // namespace fennimar::ZoneDisplayNames
