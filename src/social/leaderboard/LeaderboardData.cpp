/*
 * Turns the server's rows into players and works out what a card may show and offer for them. The
 * constructor reads fields 0 to 8, which both kinds of row share, and each factory adds the rest
 * from its own positions. The filter is kept with the player, because it decides which measure
 * `value()` returns.
 */
#include "social/leaderboard/LeaderboardData.h"

#include "game/zones/ZoneDisplayNames.h"
#include "platform/core/Fields.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "session/ServerConnection.h"
#include "session/SessionManager.h"
#include "shell/text/MoneyUtil.h"

namespace fennimar {

namespace {

constexpr int FRIEND_STATUS_BUDDIES = 1;

// Both signs are needed: "g12.7" is a guest id, "g12" and "12.7" are not.
bool isGuestId(std::string_view userId) {
    return userId.starts_with('g') && contains(userId, ".");
}

/// The amount keeps its suffix on its line: "$39.703" over "M" would read as two values.
LeaderboardData::Value chipsValue(double cash) {
    return {MoneyUtil::chips(cash), ""};
}

} // namespace

LeaderboardData::LeaderboardData(const Fields& row, LeaderboardFilter filter)
    : currentFilter(filter),
      rank(row.integer(8)),
      userId(row.text(0)),
      userName(row.text(1)),
      cash(row.number(2)),
      xp(row.number(3)),
      flag(row.integer(7)),
      onlineStatus(row.flag(4)),
      currentZoneId(row.integer(5)),
      currentRoomId(row.integer(6)) {}

Ref<LeaderboardData> LeaderboardData::fromRankedRow(const Fields& row, LeaderboardFilter filter) {
    auto player = make<LeaderboardData>(row, filter);
    player->sendGiftAllowed = row.flag(9);
    player->isBuddy = row.integer(10) == FRIEND_STATUS_BUDDIES;
    player->privateRoomInvite = row.flag(11);
    player->likes = row.integer(12);
    player->eliteStatus = row.flag(13);
    player->bullion = row.number(15);
    return player;
}

// Likes and bullion stand at 9 and 11 here, but at 12 and 15 in a ranked row, so the factories
// cannot stand in for each other.
Ref<LeaderboardData> LeaderboardData::fromOwnRow(const Fields& row, LeaderboardFilter filter) {
    auto player = make<LeaderboardData>(row, filter);
    player->likes = row.integer(9);
    player->bullion = row.number(11);
    // In the likes ranking a player with 0 likes loses the rank that the row gave, and the card
    // then says "N/A" unless the caller sets another.
    if (filter == LeaderboardFilter::FILTER_LIKES && player->likes <= 0) player->rank = 0;
    return player;
}

LeaderboardData::Value LeaderboardData::value() const {
    using enum LeaderboardFilter;
    switch (currentFilter) {
        case FILTER_XP: return {MoneyUtil::getShortenedCashString(xp, {.useCustomExts = false}), "XP"};
        // 1 gives "Like"; 0 and 2 give "Likes".
        case FILTER_LIKES: return {std::to_string(likes), likes == 1 ? "Like" : "Likes"};
        case FILTER_BULLION: return {numberText(bullion), "Bullion"};
        default: return chipsValue(cash);
    }
}

// Needs a table, one that the viewer is not at, and a zone that is open to them. A zone or room of
// 0 counts as no table even for a player who is online, and a private room also needs
// `privateRoomInvite`.
bool LeaderboardData::canBeJoined() const {
    const ServerConnection& connection = ServerConnection::Instance();
    const std::string zone = ZoneDisplayNames::getActualNameFromZoneID(currentZoneId);
    const bool isAtATable = onlineStatus && currentZoneId != 0 && currentRoomId != 0;
    const bool isHere = userId == connection.getMyUserName() ||
                        (zone == connection.currentZone() && currentRoomId == connection.getActiveRoomId());
    const bool isOpen =
        ZoneDisplayNames::CanJoin(zone) && (zone != ZoneDisplayNames::PRIVATE_ROOMS || privateRoomInvite);
    return isAtATable && !isHere && isOpen;
}

// A buddy needs `sendGiftAllowed` and must not be a guest; for anyone else neither is looked at.
// Without a Facebook session the answer is no for everybody.
bool LeaderboardData::canBeSentChips() const {
    if (!SessionManager::Instance().isFacebookUser()) return false;
    // The server explains why a stranger cannot have any, which a disabled button could not.
    return !isBuddy || (sendGiftAllowed && !isGuestId(userId));
}

} // namespace fennimar
