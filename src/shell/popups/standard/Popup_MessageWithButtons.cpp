/*
 * Shows a message with the caller's buttons, and makes sure that there is at least one.
 */
#include "shell/popups/standard/Popup_MessageWithButtons.h"

#include "shell/text/StringData.h"

namespace fennimar {

Popup_MessageWithButtons::Popup_MessageWithButtons(std::optional<std::string> title, std::string message,
                                                   std::vector<ButtonData> buttonData, bool showClose)
    : BaseMessagePopup(std::move(title), std::move(message)) {
    // The cross is hidden by default, so an empty row would leave the player nothing to tap. This
    // button has no handler and simply closes the popup.
    if (buttonData.empty()) buttonData.push_back({.label = StringData::getString("OKAY")});
    setButtons(std::move(buttonData));
    setShowClose(showClose);
}

} // namespace fennimar
