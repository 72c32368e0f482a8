#pragma once

#include <string>

#include "shell/popups/BaseScreen.h"
#include "social/buddies/FriendData.h"

namespace fennimar {

class ButtonPanel;
class List;
class Reply;

/// A profile's Buddies tab: a tile for each buddy, to view their profile or, on the own profile, to remove them.
class Screen_Profile_Friends : public BaseScreen {
public:
    Screen_Profile_Friends(std::string userId, Callback<const FriendData&> onViewProfile);

protected:
    void initialize() override;

private:
    void addNoBuddiesView();
    void addList();
    void addButtons();

    void showBuddies();
    void showSelection();
    void onReply(const Reply& reply);

    void viewSelected();
    void removeSelected();

    std::string _userId;
    HeldCallback<const FriendData&> _onViewProfile;
    Ref<Sprite> _noBuddies;
    Ref<List> _list;
    Ref<ButtonPanel> _buttons;
};

} // namespace fennimar
