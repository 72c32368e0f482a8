#pragma once

#include "social/leaderboard/LeaderboardCard.h"

namespace fennimar {

class ItemRenderer;
class JoinRoomHelper;

/// A ranked player's card, from which the viewer sends them chips or joins their table.
class LeaderboardListAccessory : public LeaderboardCard {
public:
    static Ref<ItemRenderer> itemRendererFactory();

    LeaderboardListAccessory();

    void update(const LeaderboardData& player);

private:
    void sendChips();
    void join();

    Ref<Button> _chips;
    Ref<Button> _play;
    Ref<Sprite> _ownButtons;
    Ref<const LeaderboardData> _player;
    /// While one is under way, the card starts no other.
    Weak<JoinRoomHelper> _join;
};

} // namespace fennimar
