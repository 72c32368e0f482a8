#pragma once

#include <string>

#include "shell/popups/YoltBasePopup.h"

namespace fennimar {

class Reply;
class User;

/// One player's profile, in tabs. It is set up and then pushed, and may be set up again to show somebody else.
class Popup_Profile : public YoltBasePopup {
public:
    /// Pushes a profile in the place of any that is open.
    static void open(const std::string& userId, const std::string& userName = "", const User* user = nullptr);

    Popup_Profile();

    /// `userId` is the database id. What is left empty is taken from `user`, the player as the present room knows
    /// them; a name that is still missing is asked of the server, and the tabs wait for it.
    void setup(const std::string& userId, const std::string& userName, const User* user = nullptr);

private:
    void onReply(const Reply& reply);
    void showTabs(const std::string& userName);

    std::string _userId;
    int _sfsId = 0;
};

} // namespace fennimar
