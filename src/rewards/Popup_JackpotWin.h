/*
 * Announces a win as a plain message popup, leaving the display to the base class.
 */
#pragma once

#include "shell/popups/standard/Popup_MessageWithButtons.h"

namespace fennimar {

// TODO: the win announcement.
class Popup_JackpotWin : public Popup_MessageWithButtons {
public:
    // Title, message and buttons are taken by value and moved on to the base; without buttonData
    // the base gets an empty list.
    Popup_JackpotWin(const std::string& /*userId*/, std::string title, std::string message,
                     std::vector<ButtonData> buttonData = {}, bool /*canShare*/ = true,
                     const std::string& /*shareString*/ = "")
        : Popup_MessageWithButtons(std::move(title), std::move(message), std::move(buttonData)) {}
};

} // namespace fennimar
