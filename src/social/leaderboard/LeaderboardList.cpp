/*
 * Shows ranked players on pooled cards and finds them by user id in its data provider, to read a
 * rank or to change whether chips may be sent.
 */
#include "social/leaderboard/LeaderboardList.h"

#include "social/leaderboard/LeaderboardData.h"
#include "social/leaderboard/LeaderboardListAccessory.h"
#include "style/Theme.h"
#include "ui/lists/AccessoryPool.h"

namespace fennimar {

namespace {

constexpr int POOLED_CARDS = 9;

} // namespace

LeaderboardList::LeaderboardList() : List(Theme::LEADERBOARD_LIST) {
    AccessoryPool<LeaderboardListAccessory>::install(*this, POOLED_CARDS);
    setItemRendererFactory(LeaderboardListAccessory::itemRendererFactory);
    setSelectable(false);
}

std::optional<int> LeaderboardList::getRankForUserId(const std::string& userId) const {
    for (const auto& player : dataProvider().items<LeaderboardData>()) {
        if (player->userId == userId) return player->rank;
    }
    return std::nullopt;
}

// Goes on after a match, so duplicates are changed too. `updateItem` has to follow the assignment,
// since a plain field cannot tell the list that it changed.
void LeaderboardList::updateChipGiftButtonStateForUserId(const std::string& userId, bool active) {
    for (const auto& player : dataProvider().items<LeaderboardData>()) {
        if (player->userId != userId) continue;
        player->sendGiftAllowed = active;
        dataProvider().updateItem(*player);
    }
}

} // namespace fennimar
