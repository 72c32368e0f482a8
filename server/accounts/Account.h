#pragma once

#include <algorithm>
#include <string>

namespace fennimar::server {

/// The database id; 0 is nobody's.
using AccountId = int;

/// A player's account as it stood when it was read.
struct Account {
    AccountId id = 0;
    std::string name;
    /// The number of a stock picture, or 0 for the social network's.
    int avatar = 1;
    int flag = 0;
    /// What is not on a table.
    double chips = 0;
    double bullion = 0;
    double experience = 0;
    double vipUntil = 0;
    double dayPassUntil = 0;
    double created = 0;
    double highestChips = 0;
    /// Empty for a guest.
    std::string socialId;
    bool isHouse = false;
    bool isAdministrator = false;
    bool isBanned = false;
    bool isChatBanned = false;

    bool isVip(double now) const { return std::max(vipUntil, dayPassUntil) > now; }
};

} // namespace fennimar::server
