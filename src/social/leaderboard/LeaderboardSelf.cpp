/*
 * Fills the player's own card from the session's data at once; rank, amount and unit stay empty
 * until `update`.
 */
#include "social/leaderboard/LeaderboardSelf.h"

#include "session/ServerConnection.h"
#include "session/UserData.h"
#include "style/Resource.h"

namespace fennimar {

LeaderboardSelf::LeaderboardSelf() : LeaderboardCard(Resource::GFX_LEADERBOARD_USER_BOX_SELF) {
    const UserData& own = UserData::Instance();
    showPlayer(ServerConnection::Instance().getMyUserName(), own.userName(), own.flag());
    showElite(own.getEliteStatus(), true);
    addOwnButtons();
}

} // namespace fennimar
