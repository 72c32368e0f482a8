/*
 * Offers the two ways to sign in, each with a line of description below the logo. The social
 * network leads straight to State_Connect, while a guest first goes through a further popup. The
 * constructor sets up the buttons, and init() adds the texts once the base class has placed the
 * logo.
 */
#include "session/signin/Popup_FacebookLogin.h"

#include "platform/kit/Label.h"
#include "session/signin/Popup_GuestLogin.h"
#include "session/states/State_Connect.h"
#include "shell/DeviceUtil.h"
#include "shell/StateManager.h"
#include "shell/popups/ButtonPanel.h"
#include "shell/popups/PopupManager.h"
#include "shell/text/StringData.h"
#include "style/Theme.h"
#include "ui/controls/FallbackButton.h"

namespace fennimar {

namespace {

// These are fractions of the content area, as addCentred() takes them. A width of 0.9 leaves a
// margin of 0.05 on each side.
constexpr double TEXT_WIDTH = 0.9;
constexpr double FACEBOOK_TEXT_TOP = 0.51;
// Only 0.048 of the height lies between the tops of the two texts, so a longer first text could
// run into the second.
constexpr double GUEST_TEXT_TOP = 0.558;

// Must be the name that the button is given, since the constructor looks the button up by it to
// enable or disable it.
constexpr std::string_view FACEBOOK_BUTTON_NAME = "facebookLogin";

void signInWithFacebook() {
    // Repeats the desktop check that disables the button, so the handler does nothing there even
    // if it is called.
    if (!DeviceUtil::Instance().isDesktop()) StateManager::Instance().switchState(make<State_Connect>(true));
}

void signUpAsGuest() {
    PopupManager::Instance().push(make<Popup_GuestLogin>());
}

Ref<Label> description(std::string_view id) {
    return make<Label>(Theme::WHITE_MEDIUM_BOLD_LABEL, StringData::getString(id));
}

} // namespace

Popup_FacebookLogin::Popup_FacebookLogin() {
    setButtons({
        {.label = StringData::getString("FACEBOOK_LOGIN"),
         .triggeredHandler = signInWithFacebook,
         .name = std::string(FACEBOOK_BUTTON_NAME)},
        {.label = StringData::getString("GUEST_LOGIN"), .triggeredHandler = signUpAsGuest},
    });
    // The desktop has no social network, so the button is shown dimmed rather than looking as if it would work.
    _buttons->getButtonByName(FACEBOOK_BUTTON_NAME)->setEnabled(!DeviceUtil::Instance().isDesktop());
}

// The logo ends at 0.4563 of the height, just above the first text at 0.51. A change to either
// layout has to keep them apart.
void Popup_FacebookLogin::init() {
    BaseLogoPopup::init();
    addCentred(description("FACEBOOK_DESCRIPTION"), FACEBOOK_TEXT_TOP, TEXT_WIDTH);
    addCentred(description("GUEST_DESCRIPTION"), GUEST_TEXT_TOP, TEXT_WIDTH);
}

} // namespace fennimar
