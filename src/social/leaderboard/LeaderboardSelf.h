#pragma once

#include "social/leaderboard/LeaderboardCard.h"

namespace fennimar {

/// The player's own card, which stands beside the ranking. It has no rank or value until the server has answered.
class LeaderboardSelf : public LeaderboardCard {
public:
    LeaderboardSelf();

    void update(const LeaderboardData& player) { showStanding(player); }
    using LeaderboardCard::clearStanding;
};

} // namespace fennimar
