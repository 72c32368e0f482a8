#pragma once

#include <string_view>

#include "platform/display/Sprite.h"

namespace fennimar {

class BasePopup;
class Button;
class ListBase;
class ToggleButton;

/// The scrolling strip of buttons at the left of the table's bottom bar. While a panel that it opened is up, only that
/// panel's button is enabled.
class BottomBarButtons : public Sprite {
public:
    BottomBarButtons(double width, double height);

    /// Whether the table allows the button. While a panel is up, that takes effect when it closes.
    void setScreenShotButtonState(bool active);
    void setTableKingButtonState(bool active);

    /// Selected means that sound is off. Only the toggle's look changes.
    void setSoundButtonSelectedState(bool selected);

private:
    /// Is given the button that was tapped.
    using Handler = void (BottomBarButtons::*)(Button&);

    void addButtons(double size);
    void addShades(Size strip);

    /// Null for none: the strip is at rest.
    void setActiveButton(const Button* button);
    Callback<> backToRest();
    void openPanel(const Button& button, Ref<BasePopup> panel);
    void onTableEntered();

    void onPlayerChat(Button& button);
    void onDealerChat(Button& button);
    void onLeaderboard(Button&);
    void onMute(Button& button);
    void onInviteFriends(Button&);
    void onTableKing(Button& button);
    void onTableDealer(Button& button);
    void onJackpot(Button&);
    void onSound(Button& toggle);
    void onTableLight(Button& toggle);
    void onChips(Button&);
    void onFaq(Button&);
    void onScreenshot(Button& button);
    void onSettings(Button& button);
    void onLikeYolt(Button&);
    void onLikeTheVesko(Button&);

    Ref<ListBase> _list;
    Ref<Button> _screenShotButton;
    Ref<Button> _tableKingButton;
    Ref<ToggleButton> _soundButton;
    Ref<ToggleButton> _tableLightButton;

    /// Also while it waits for the on-screen keyboard to close.
    Weak<BasePopup> _screenshotPanel;
    bool _screenShotButtonActive = false;
    bool _tableKingButtonActive = false;
    bool _menuOpen = false;
};

} // namespace fennimar
