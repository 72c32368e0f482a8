#pragma once

#include "shell/popups/standard/AvatarMessagePopup.h"

namespace fennimar {

/// Announces a win beside the winner's picture.
class Popup_JackpotWin : public AvatarMessagePopup {
public:
    /// Without `buttonData` it has "OK" and, for a win of the player's own that they `canShare`, "Share".
    Popup_JackpotWin(const std::string& userId, std::string title, std::string message,
                     std::vector<ButtonData> buttonData = {}, bool canShare = true,
                     const std::string& shareString = {});

protected:
    void init() override;
};

} // namespace fennimar
