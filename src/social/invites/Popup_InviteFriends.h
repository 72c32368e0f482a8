#pragma once

#include "shell/popups/YoltBasePopup.h"

namespace fennimar {

class InviteList;

/// Invites the ticked buddies to the player's table.
class Popup_InviteFriends : public YoltBasePopup {
public:
    Popup_InviteFriends();

protected:
    void init() override;

private:
    void updateInviteButton();
    void invite();

    Ref<InviteList> _picker;
};

} // namespace fennimar
