#pragma once

#include <string>

#include "platform/kit/ToggleButton.h"

namespace fennimar {

class Json;

/// Asks a seated player to be a buddy, or ends that. It is hidden until the server has said how things stand.
class TableUserFriendButton : public ToggleButton {
public:
    TableUserFriendButton();

    /// On the player's own box it never shows.
    void setIsPlayer(bool isPlayer);
    /// Asks the server about that database id; `sfid` is the server user id.
    void updateUser(const std::string& uid, int sfid);
    void updateFriendStatus(const std::string& uid, const Json& response);

private:
    void onTriggered();

    std::string _uid;
    int _sfid = -1;
    bool _isPlayer = false;
};

} // namespace fennimar
