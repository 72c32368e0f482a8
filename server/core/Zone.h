/*
 * Ties each zone id to its name, in both directions and at compile time if wanted.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace fennimar::server {

/// The ten zones. The values are the zone ids of the protocol.
enum class Zone { OFFLINE, LAS_VEGAS, LONDON, MONTE_CARLO, ATLANTA, HONG_KONG, SIT_N_GO, WEEKLY, ELITE, PRIVATE_ROOMS };

// The order must be that of Zone, because the functions below use the index as the id: "London" at
// index 2 is Zone::LONDON.
inline constexpr std::array<std::string_view, 10> ZONE_NAMES{
    "Offline",   "Las Vegas", "London", "Monte Carlo", "Atlanta",
    "Hong Kong", "SitNGo",    "Weekly", "Elite",       "Private Rooms",
};

constexpr std::string_view nameOf(Zone zone) {
    return ZONE_NAMES[static_cast<std::size_t>(zone)];
}

// The name must match exactly, including case and spaces.
constexpr std::optional<Zone> zoneNamed(std::string_view name) {
    for (std::size_t id = 0; id < ZONE_NAMES.size(); ++id) {
        if (ZONE_NAMES[id] == name) return static_cast<Zone>(id);
    }
    return std::nullopt;
}

} // namespace fennimar::server
