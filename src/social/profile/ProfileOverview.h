#pragma once

#include <string>

namespace fennimar {

class Json;

/// What another player is to the signed-in one, numbered as the server numbers it.
enum class FriendStatus { NONE, BUDDIES, REQUEST_SENT, BLOCKED };

/// Any number that the server is not known to send means `NONE`.
FriendStatus friendStatusOf(int number);

/// A player's standing, as "rPOD" tells it.
struct ProfileOverview {
    static ProfileOverview read(const Json& values);

    int level = 0;
    double levelProgress = 0;
    double chips = 0;
    int bullion = 0;
    int flag = 0;
    int likeCount = 0;
    /// When the later of the VIP membership and the day pass ends, in seconds since the Unix epoch.
    double vipEnd = 0;

    /// These three are from the signed-in player's side.
    bool isBlocked = false;
    bool isLoved = false;
    FriendStatus friendStatus = FriendStatus::NONE;
};

/// The time until `vipEnd`, as "1 Month\n9 Days" with months of 31 days; empty once it has passed.
std::string vipTimeLeft(double vipEnd);

} // namespace fennimar
