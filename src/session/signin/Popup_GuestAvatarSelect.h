#pragma once

#include <string>

#include "shell/popups/standard/BaseImageSelectPopup.h"

namespace fennimar {

/// The last step of a guest's sign-up: they pick a stock picture, and the account is made.
class Popup_GuestAvatarSelect : public BaseImageSelectPopup {
public:
    explicit Popup_GuestAvatarSelect(std::string username);

private:
    void createAccount();
    void onConnectionError();

    std::string _username;
};

} // namespace fennimar
