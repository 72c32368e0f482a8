#pragma once

#include "shell/popups/BaseSlideoutPopup.h"

namespace fennimar {

// TODO: a stand-in.
class Popup_FriendInvite : public BaseSlideoutPopup {
public:
    Popup_FriendInvite(const std::string&, const std::string&, const std::string&, int, int) {}
};

} // namespace fennimar
