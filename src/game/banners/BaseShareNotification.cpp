/*
 * Adds a share button to a message banner and runs the share. The subclass supplies the content
 * through shareData(), and SessionManager reports back whether it succeeded.
 */
#include "game/banners/BaseShareNotification.h"

#include "platform/kit/Button.h"
#include "platform/services/SocialNetwork.h"
#include "session/SessionManager.h"
#include "shell/Config.h"
#include "shell/banners/NotificationManager.h"
#include "shell/text/StringData.h"

namespace fennimar {

BaseShareNotification::BaseShareNotification(const std::string& message) : BaseMessageWithButtonsNotification(message) {
    // A device without the social network could never share, so it is not offered there.
    if (!socialNetwork().isSupported()) return;
    addButtons({{.label = StringData::getString("NOTIFICATION_SHARE_BUTTON"),
                 .triggeredHandler = guarded(&BaseShareNotification::share),
                 .styleNames = {StyleNames::SHARE_BUTTON},
                 .name = SHARE_BUTTON_NAME}});
}

void BaseShareNotification::share() {
    const auto onShared = [this](const ShareOutcome& outcome) {
        if (outcome.success) {
            NotificationManager::Instance().pop(this);
        } else {
            getButtonByName(SHARE_BUTTON_NAME)->setEnabled(true);
        }
    };
    // Disabled before the request goes out, so that a second tap can't start another share. A
    // failed share enables the button again for a new try; a successful one removes the banner.
    getButtonByName(SHARE_BUTTON_NAME)->setEnabled(false);
    SessionManager::Instance().shareLink(shareData().getLink(Config::BASE_URL), guarded(onShared));
}

} // namespace fennimar
