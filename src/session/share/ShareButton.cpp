/*
 * Shares a text through a generic share link and lets the button show how far the share has come.
 */
#include "session/share/ShareButton.h"

#include "platform/kit/Button.h"
#include "session/SessionManager.h"
#include "session/share/ShareData.h"
#include "shell/Config.h"
#include "shell/text/StringData.h"

namespace fennimar {

void shareText(Button& button, const std::string& text) {
    const auto onShared = [&button](const ShareOutcome& outcome) {
        if (outcome.success) button.setLabel(StringData::getString("SHARED"));
        button.setEnabled(!outcome.success);
    };
    // Has to come before shareLink(), which can report a failure within the call. Disabling
    // afterwards would leave the button dead after such a failure.
    button.setEnabled(false);
    const std::string link = GenericShareData(Config::GAME_NAME, text).getLink(Config::BASE_URL);
    SessionManager::Instance().shareLink(link, button.guarded(onShared));
}

} // namespace fennimar
