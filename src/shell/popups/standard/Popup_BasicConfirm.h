#pragma once

#include "shell/popups/BaseMessagePopup.h"

namespace fennimar {

/// Asks the player to confirm or cancel. Either answer closes it, and it has no cross.
class Popup_BasicConfirm : public BaseMessagePopup {
public:
    Popup_BasicConfirm(std::optional<std::string> title, std::string message, std::string confirmLabel,
                       std::string cancelLabel, Callback<> confirmedCallback);

private:
    void confirm();

    HeldCallback<> _confirmedCallback;
};

} // namespace fennimar
