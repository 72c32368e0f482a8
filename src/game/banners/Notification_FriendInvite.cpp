/*
 * Turns an invitation into a banner with two buttons, and starts the join when the first is
 * tapped. Enabling that button is left to setJoinButtonState(), which finds it by name, so the
 * buttons must be added first.
 */
#include "game/banners/Notification_FriendInvite.h"

#include "game/zones/JoinRoomHelper.h"
#include "game/zones/ZoneDisplayNames.h"
#include "platform/kit/Button.h"
#include "shell/banners/NotificationManager.h"
#include "shell/text/StringData.h"

namespace fennimar {

// The text is made in the base's initialiser, before the invitation is moved from.
Notification_FriendInvite::Notification_FriendInvite(Invitation invitation, bool canJoin)
    : BaseMessageWithButtonsNotification(
          StringData::getString("FRIEND_INVITE_NOTIFICATION", invitation.senderName, invitation.roomName)),
      _invitation(std::move(invitation)) {
    // A private room changes the two labels, not what the buttons do.
    const bool isPrivate = _invitation.zoneId == ZoneDisplayNames::PRIVATE_ROOMS_ID;
    addButtons({
        {.label = StringData::getString(isPrivate ? "NOTIFICATION_JOIN_NOW_BUTTON" : "NOTIFICATION_ACCEPT_BUTTON"),
         .triggeredHandler = guarded(&Notification_FriendInvite::join),
         .name = JOIN_BUTTON_NAME},
        {.label = StringData::getString(isPrivate ? "NOTIFICATION_JOIN_LATER_BUTTON" : "NOTIFICATION_DECLINE_BUTTON")},
    });
    setJoinButtonState(canJoin);
}

void Notification_FriendInvite::setJoinButtonState(bool canJoin) {
    getButtonByName(JOIN_BUTTON_NAME)->setEnabled(canJoin);
}

void Notification_FriendInvite::join() {
    make<JoinRoomHelper>(_invitation.zoneId, _invitation.roomId, _invitation.senderDbid);
    NotificationManager::Instance().pop(this);
}

} // namespace fennimar
