/*
 * Builds the jackpot banner in one of two wordings and gives the winner's a Share button. The
 * button turns the stored text into a link and hands it to SessionManager, whose outcome either
 * takes the banner down or makes the button usable again.
 */
#include "session/pushes/Notification_JackpotWin.h"

#include "platform/kit/Button.h"
#include "session/SessionManager.h"
#include "session/share/ShareData.h"
#include "shell/Config.h"
#include "shell/banners/NotificationManager.h"
#include "shell/text/StringData.h"
#include "style/Theme.h"

namespace fennimar {

namespace {

constexpr const char* SHARE_BUTTON_NAME = "ShareButton";

std::string news(const std::string& winnerName, const std::string& winnings) {
    return StringData::getString("OTHER_PROGRESSIVE_JACKPOT_NOTIFICATION", winnerName, winnings);
}

} // namespace

// The shared text names the winner even on the winner's own banner, because it is read by other
// people.
Notification_JackpotWin::Notification_JackpotWin(const std::string& winnings, bool myWin, const std::string& winnerName)
    : BaseMessageWithButtonsNotification(myWin
                                             ? StringData::getString("SELF_PROGRESSIVE_JACKPOT_NOTIFICATION", winnings)
                                             : news(winnerName, winnings)),
      _shareText(news(winnerName, winnings)) {
    // Without a button there is no way into share(), which relies on finding the button by its
    // name.
    if (!myWin) return;
    addButtons({{
        .label = StringData::getString("NOTIFICATION_SHARE_BUTTON"),
        .triggeredHandler = guarded(&Notification_JackpotWin::share),
        .styleNames = {Theme::SHARE_BUTTON},
        .name = SHARE_BUTTON_NAME,
    }});
}

void Notification_JackpotWin::share() {
    // Disabled before the share starts, so that a second press cannot open another one. The order
    // matters too: shareLink() can fail within the call, and disabling afterwards would undo the
    // enabling below.
    getButtonByName(SHARE_BUTTON_NAME)->setEnabled(false);
    const std::string link = GenericShareData(_shareText, Config::GAME_NAME).getLink(Config::BASE_URL);
    const auto onShared = [this](const ShareOutcome& outcome) {
        if (outcome.success) {
            NotificationManager::Instance().pop(this);
        } else {
            // A failed or cancelled share leaves the banner up, ready for another try.
            getButtonByName(SHARE_BUTTON_NAME)->setEnabled(true);
        }
    };
    SessionManager::Instance().shareLink(link, guarded(onShared));
}

} // namespace fennimar
