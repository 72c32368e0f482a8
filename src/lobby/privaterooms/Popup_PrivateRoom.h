#pragma once

#include "shell/popups/YoltBasePopup.h"

namespace fennimar {

/// Lets the player open a table for their buddies, or join one to which they are invited.
class Popup_PrivateRoom : public YoltBasePopup {
public:
    /// Tells the player, under the title of private rooms, what went wrong.
    static void showError(std::string_view messageId, Callback<> onClose = nullptr);

    Popup_PrivateRoom();

protected:
    void init() override;
};

} // namespace fennimar
