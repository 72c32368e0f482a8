#pragma once

#include "shell/popups/BaseMessagePopup.h"

namespace fennimar {

/// A message with the caller's buttons, or else with one that says "OK".
class Popup_MessageWithButtons : public BaseMessagePopup {
public:
    Popup_MessageWithButtons(std::optional<std::string> title, std::string message,
                             std::vector<ButtonData> buttonData = {}, bool showClose = false);
};

} // namespace fennimar
