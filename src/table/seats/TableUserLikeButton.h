#pragma once

#include <string>

#include "platform/kit/ToggleButton.h"

namespace fennimar {

/// The heart by which the player likes another. It takes no taps while it waits for the server.
class TableUserLikeButton : public ToggleButton {
public:
    TableUserLikeButton();

    /// Asks the server about that database id.
    void updateUser(const std::string& uid);
    void updateLikeStatus(const std::string& uid, bool isLiked);

private:
    void onTriggered();

    std::string _uid;
};

} // namespace fennimar
