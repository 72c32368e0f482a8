/*
 * Shows a win with the close control switched off, so that the player answers with a button. The
 * constructor settles user and buttons, and init adds the backdrop after the base's own set-up.
 */
#include "rewards/jackpots/Popup_JackpotWin.h"

#include "rewards/ShareRow.h"
#include "session/ServerConnection.h"
#include "ui/ViewParts.h"

namespace fennimar {

Popup_JackpotWin::Popup_JackpotWin(const std::string& userId, std::string title, std::string message,
                                   std::vector<ButtonData> buttonData, bool canShare, const std::string& shareString)
    : AvatarMessagePopup(std::move(title), std::move(message)) {
    setUserId(userId);
    setShowClose(false);
    // Buttons passed in are used as they are, and canShare and shareString then count for nothing.
    if (buttonData.empty()) {
        const bool isOwnWin = userId == ServerConnection::Instance().getMyUserName();
        buttonData = okayAndShare(*_buttons, isOwnWin && canShare ? std::optional(shareString) : std::nullopt);
    }
    setButtons(std::move(buttonData));
}

void Popup_JackpotWin::init() {
    AvatarMessagePopup::init();
    addFestiveBackdrop(*_content, contentBounds(), _imageContainer);
}

} // namespace fennimar
