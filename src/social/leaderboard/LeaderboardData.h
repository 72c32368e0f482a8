#pragma once

#include <string>

#include "platform/kit/lists/ListItem.h"

namespace fennimar {

class Fields;

/// What players are ranked by. The values are the server's.
enum class LeaderboardFilter { FILTER_XP = 0, FILTER_CASH = 1, FILTER_LIKES = 2, FILTER_BULLION = 3 };

/// One player's place in a ranking.
struct LeaderboardData : ListItem {
    /// The two lines of a card: "2" over "Likes", or "$1.5 M" over nothing.
    struct Value {
        std::string amount;
        std::string unit;
    };

    /// The server's two kinds of row begin alike. The player's own has nothing about buddies.
    static Ref<LeaderboardData> fromRankedRow(const Fields& row, LeaderboardFilter filter);
    static Ref<LeaderboardData> fromOwnRow(const Fields& row, LeaderboardFilter filter);

    LeaderboardData(const Fields& row, LeaderboardFilter filter);

    Value value() const;
    /// Whether the viewer may follow this player to their table, and may try to send them chips.
    bool canBeJoined() const;
    bool canBeSentChips() const;

    LeaderboardFilter currentFilter;
    /// 0 or less for a player without one.
    int rank;
    std::string userId;
    std::string userName;
    double cash;
    double xp;
    int flag;
    int likes = 0;
    double bullion = 0;
    bool eliteStatus = false;

    bool onlineStatus;
    int currentZoneId;
    /// Of a private room, its number in the database; 0 for none.
    int currentRoomId;
    bool privateRoomInvite = false;
    bool isBuddy = false;
    bool sendGiftAllowed = false;
};

} // namespace fennimar
