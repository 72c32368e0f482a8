/*
 * Builds a message with two buttons, of which only the first runs the caller's callback. The
 * second has no handler, so it falls back to `onCloseTriggered`, where the first ends up too.
 */
#include "shell/popups/standard/Popup_BasicConfirm.h"

namespace fennimar {

Popup_BasicConfirm::Popup_BasicConfirm(std::optional<std::string> title, std::string message, std::string confirmLabel,
                                       std::string cancelLabel, Callback<> confirmedCallback)
    : BaseMessagePopup(std::move(title), std::move(message)), _confirmedCallback(*this, std::move(confirmedCallback)) {
    setShowClose(false);
    setButtons({
        {.label = std::move(confirmLabel), .triggeredHandler = guarded(&Popup_BasicConfirm::confirm)},
        {.label = std::move(cancelLabel)},
    });
}

void Popup_BasicConfirm::confirm() {
    // The callback runs while the popup is still in place; closing comes after it.
    _confirmedCallback();
    onCloseTriggered();
}

} // namespace fennimar
