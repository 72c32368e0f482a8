/*
 * Builds the banner for an unlocked achievement and the award data to share, with id 10 becoming
 * picture index 1.
 */
#include "game/banners/Notification_Achievement.h"

#include "platform/core/Text.h"
#include "session/UserData.h"
#include "shell/text/StringData.h"

namespace fennimar {

namespace {

/// Achievement 10 has the first of the awards' pictures.
constexpr double AWARD_INDEX_OFFSET = 9;

} // namespace

// The base is initialised first, so the message copies the name in capitals before it is moved,
// unchanged, into the member.
Notification_Achievement::Notification_Achievement(int achievementId, std::string achievementName)
    : BaseShareNotification(StringData::getString("ACHIEVEMENT_NOTIFICATION", toUpper(achievementName))),
      _achievementId(achievementId),
      _achievementName(std::move(achievementName)) {}

ShareData Notification_Achievement::shareData() const {
    return AwardShareData(UserData::Instance().userName(), _achievementName,
                          toInteger(_achievementId - AWARD_INDEX_OFFSET));
}

} // namespace fennimar
