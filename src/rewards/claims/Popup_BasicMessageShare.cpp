/*
 * Shows a message whose share text also decides its look: with one, the popup gets a "Share"
 * button and a festive backdrop; without one, it has neither. The constructor settles this once,
 * and init reads the stored flag.
 */
#include "rewards/claims/Popup_BasicMessageShare.h"

#include "rewards/ShareRow.h"
#include "ui/ViewParts.h"

namespace fennimar {

Popup_BasicMessageShare::Popup_BasicMessageShare(std::string title, std::string message, Callback<> onClose,
                                                 const std::string& shareString)
    : BaseMessagePopup(std::move(title), std::move(message)), _isGoodNews(!shareString.empty()) {
    setButtons(okayAndShare(*_buttons, _isGoodNews ? std::optional(shareString) : std::nullopt));
    setOnCloseCallback(std::move(onClose));
}

void Popup_BasicMessageShare::init() {
    BaseMessagePopup::init();
    if (_isGoodNews) addFestiveBackdrop(*_content, contentBounds());
}

} // namespace fennimar
