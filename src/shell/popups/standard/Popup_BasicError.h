#pragma once

#include "shell/popups/BaseMessagePopup.h"

namespace fennimar {

/// Tells the player something, most often that it went wrong.
class Popup_BasicError : public BaseMessagePopup {
public:
    /// `onClose` runs when the player taps "OK" or the cross, before the popup is removed.
    Popup_BasicError(std::optional<std::string> title, std::string message, Callback<> onClose = nullptr,
                     bool showButton = true);

protected:
    void onCloseTriggered() override;

    HeldCallback<> _onClose;
};

} // namespace fennimar
