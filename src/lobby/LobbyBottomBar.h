#pragma once

#include "platform/core/Instances.h"
#include "platform/display/Sprite.h"

namespace fennimar {

class Button;
class LayoutGroup;

/// The band of buttons across the bottom of the lobby. Like the header, it lasts for the run.
class LobbyBottomBar : public Single<LobbyBottomBar, Sprite> {
public:
    /// Asks a guest whether the account shall become one of the social network.
    static void onFacebookClick();

    LobbyBottomBar();

    /// Only guests have the sign-in button.
    void setFacebookUserState(bool isFacebookUser);

private:
    Ref<Button> addButton(const char* picture, Callback<> onTap);
    void spreadButtons(const Rect& band);

    Ref<LayoutGroup> _row;
    Ref<Button> _facebook;
    Ref<Button> _jackpots;
};

} // namespace fennimar
