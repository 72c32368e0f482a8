/*
 * Shows a message and runs a callback when the player closes it. The button has no handler of its
 * own, so it and the cross both arrive at `onCloseTriggered`.
 */
#include "shell/popups/standard/Popup_BasicError.h"

#include "shell/text/StringData.h"

namespace fennimar {

Popup_BasicError::Popup_BasicError(std::optional<std::string> title, std::string message, Callback<> onClose,
                                   bool showButton)
    : BaseMessagePopup(std::move(title), std::move(message)), _onClose(*this, std::move(onClose)) {
    if (showButton) setButtons({{.label = StringData::getString("OKAY")}});
}

void Popup_BasicError::onCloseTriggered() {
    // Must come before the base's version, which takes the popup off the stack.
    _onClose();
    BaseMessagePopup::onCloseTriggered();
}

} // namespace fennimar
