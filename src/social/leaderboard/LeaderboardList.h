#pragma once

#include <optional>
#include <string>

#include "ui/lists/List.h"

namespace fennimar {

/// The strip of ranked players, which scrolls sideways. Its items are `LeaderboardData`.
class LeaderboardList : public List {
public:
    LeaderboardList();

    /// Nothing for a player who is not listed.
    std::optional<int> getRankForUserId(const std::string& userId) const;
    void updateChipGiftButtonStateForUserId(const std::string& userId, bool active);
};

} // namespace fennimar
