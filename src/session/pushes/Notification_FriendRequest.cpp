/*
 * Shows a buddy request as a banner with three buttons. Each button sends its own answer through
 * BuddyRequest::answer() and then takes the banner down.
 */
#include "session/pushes/Notification_FriendRequest.h"

#include "session/pushes/BuddyRequest.h"
#include "shell/banners/NotificationManager.h"
#include "shell/text/StringData.h"

namespace fennimar {

Notification_FriendRequest::Notification_FriendRequest(const std::string& friendName, const std::string& id)
    : BaseMessageWithButtonsNotification(StringData::getString("FRIEND_REQUEST_MESSAGE", friendName)) {
    // The outer lambda may capture by reference because it runs only inside this constructor. The
    // handler that it returns outlives the constructor, so it holds its own copies of `id` and
    // `answer`.
    const auto answerWith = [&](BuddyRequest::Answer answer) {
        return guarded([this, id, answer] {
            BuddyRequest::answer(id, answer);
            NotificationManager::Instance().pop(this);
        });
    };
    addButtons({
        {StringData::getString("NOTIFICATION_ACCEPT_BUTTON"), answerWith(BuddyRequest::Answer::ACCEPT)},
        {StringData::getString("NOTIFICATION_DECLINE_BUTTON"), answerWith(BuddyRequest::Answer::DECLINE)},
        {StringData::getString("NOTIFICATION_BLOCK_BUTTON"), answerWith(BuddyRequest::Answer::BLOCK)},
    });
}

} // namespace fennimar
