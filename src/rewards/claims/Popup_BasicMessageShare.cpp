#include "rewards/claims/Popup_BasicMessageShare.h"

#include "rewards/ShareRow.h"

namespace fennimar {

Popup_BasicMessageShare::Popup_BasicMessageShare(std::string title, std::string message, Callback<> onClose,
                                                 const std::string& shareString)
    : BaseMessagePopup(std::move(title), std::move(message)) {
    setButtons(okayAndShare(*_buttons, shareString.empty() ? std::nullopt : std::optional(shareString)));
    setOnCloseCallback(std::move(onClose));
}

} // namespace fennimar
