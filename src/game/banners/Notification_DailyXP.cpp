/*
 * Puts the amount of experience into the banner's text; the shared title and message are built
 * later from the player's name and the game's name, without the amount.
 */
#include "game/banners/Notification_DailyXP.h"

#include "session/UserData.h"
#include "shell/Config.h"
#include "shell/text/StringData.h"

namespace fennimar {

Notification_DailyXP::Notification_DailyXP(double xp)
    : BaseShareNotification(StringData::getString("DAILY_XP_BONUS_NOTIFICATION", xp)) {}

ShareData Notification_DailyXP::shareData() const {
    return GenericShareData(StringData::getString("DAILY_XP_SHARE_TITLE", UserData::Instance().userName()),
                            StringData::getString("DAILY_XP_SHARE_MESSAGE", Config::GAME_NAME));
}

} // namespace fennimar
