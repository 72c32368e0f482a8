/*
 * Announces a like and, if the player has not liked the sender yet, adds a button that sends one
 * back.
 */
#include "game/banners/Notification_UserLove.h"

#include "session/ServerConnection.h"
#include "shell/banners/NotificationManager.h"
#include "shell/text/StringData.h"

namespace fennimar {

Notification_UserLove::Notification_UserLove(std::string dbid, const std::string& name, bool alreadyLikes)
    : BaseMessageWithButtonsNotification(StringData::getString("USER_LOVE_NOTIFICATION", name)),
      _senderId(std::move(dbid)) {
    // Without the button sendLike() can't be reached, so a like already given is not sent again.
    if (alreadyLikes) return;
    addButtons({{StringData::getString("NOTIFICATION_SEND_LOVE_BUTTON"), guarded(&Notification_UserLove::sendLike)}});
}

void Notification_UserLove::sendLike() {
    sendToZone("sLU", Json::object({{"id", _senderId}, {"like", 1}}));
    NotificationManager::Instance().pop(this);
}

} // namespace fennimar
