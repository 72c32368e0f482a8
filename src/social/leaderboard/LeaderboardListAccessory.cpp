/*
 * Shows one ranked player and offers either chips and play, or the player's own buttons if the
 * card is the viewer's. Cards are pooled, so `update` may hand the same card another player and
 * sets every part that depends on them. The tap handlers read `_player`, which is set only there.
 */
#include "social/leaderboard/LeaderboardListAccessory.h"

#include "game/zones/JoinRoomHelper.h"
#include "session/SessionManager.h"
#include "social/ChipGiftHelper.h"
#include "social/leaderboard/LeaderboardData.h"
#include "social/leaderboard/Popup_Leaderboard.h"
#include "style/Resource.h"
#include "style/Theme.h"
#include "ui/lists/PooledRow.h"

namespace fennimar {

namespace {

constexpr double DISABLED_ALPHA = 0.6;

void offer(Button& button, bool isShown, bool isEnabled) {
    button.setVisible(isShown);
    button.setEnabled(isEnabled);
    button.setAlpha(isEnabled ? 1 : DISABLED_ALPHA);
}

} // namespace

Ref<ItemRenderer> LeaderboardListAccessory::itemRendererFactory() {
    return makePooledRow<LeaderboardListAccessory, LeaderboardData>(Theme::LEADERBOARD_DEFAULT_LIST_ITEM_RENDERER);
}

// Both pairs of buttons occupy the same two places, so `update` must show just one pair.
LeaderboardListAccessory::LeaderboardListAccessory()
    : LeaderboardCard(Resource::GFX_LEADERBOARD_USER_BOX),
      _chips(addButton(Resource::GFX_LEADERBOARD_CASH_BUTTON, Place::LEFT)),
      _play(addButton(Resource::GFX_LEADERBOARD_PLAY_BUTTON, Place::RIGHT)),
      _ownButtons(addOwnButtons()) {
    listen(*_chips, Button::TRIGGERED, &LeaderboardListAccessory::sendChips);
    listen(*_play, Button::TRIGGERED, &LeaderboardListAccessory::join);
}

void LeaderboardListAccessory::update(const LeaderboardData& player) {
    // Without the check for an empty id, a row without one would pass for the viewer's while the
    // session's id is empty too.
    const bool isOwn = !player.userId.empty() && player.userId == SessionManager::Instance().userId();
    _player = &player;
    showStanding(player);
    // The viewer's own card keeps the inactive icon as well; on other cards it is hidden.
    showElite(player.eliteStatus, isOwn);
    offer(*_chips, !isOwn, player.canBeSentChips());
    offer(*_play, !isOwn, player.canBeJoined());
    _ownButtons->setVisible(isOwn);
}

void LeaderboardListAccessory::sendChips() {
    ChipGiftHelper::Instance().sendChipGift(_player->userId, _player->userName);
}

void LeaderboardListAccessory::join() {
    if (_join) return;
    // The last callback's event is what makes `Popup_Leaderboard` request the ranking again.
    _join = make<JoinRoomHelper>(_player->currentZoneId, _player->currentRoomId, _player->userId, nullptr,
                                 guarded([this] { bubble(Popup_Leaderboard::FORCE_REFRESH); }));
}

} // namespace fennimar
