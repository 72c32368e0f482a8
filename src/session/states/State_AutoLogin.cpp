/*
 * Asks whether logins are open and turns the verdict into the next state or a notice with one
 * button. `init` starts the check, `actOn` receives the verdict, and `chooseWayIn` picks between
 * connecting and the sign-in choice. The offline notice leads back to a new state of this kind,
 * which asks again.
 */
#include "session/states/State_AutoLogin.h"

#include "session/ServerHelper.h"
#include "session/SessionManager.h"
#include "session/StoredGuest.h"
#include "session/states/State_Connect.h"
#include "session/states/State_Login.h"
#include "session/states/State_Maintenance.h"
#include "shell/Config.h"
#include "shell/DeviceUtil.h"
#include "shell/Kernel.h"
#include "shell/StateManager.h"
#include "shell/popups/PopupManager.h"
#include "shell/popups/standard/Popup_MessageWithButtons.h"
#include "shell/text/StringData.h"

namespace fennimar {

namespace {

// Either a social-network session or a stored guest is enough to connect; `State_Connect` works
// out which of them to use.
void chooseWayIn() {
    if (SessionManager::checkForFacebookSession() || StoredGuest::exists()) {
        StateManager::Instance().switchState(make<State_Connect>());
    } else {
        StateManager::Instance().switchState(make<State_Login>());
    }
}

// Every platform but iOS, the desktop included, gets the Google page.
void openStorePage() {
    Kernel::launchURL(DeviceUtil::Instance().isIOS() ? Config::APPLE_STORE_PAGE + Config::APPLE_APP_ID
                                                     : Config::GOOGLE_STORE_PAGE + Config::APP_ID());
}

void showNotice(std::string_view titleId, std::string_view messageId, std::string_view buttonId, Callback<> action) {
    const std::vector<ButtonData> buttons{{StringData::getString(buttonId), std::move(action)}};
    PopupManager::Instance().push(
        make<Popup_MessageWithButtons>(StringData::getString(titleId), StringData::getString(messageId), buttons));
}

// There is no default case: a verdict added to the enum does nothing until it gets a case here.
void actOn(ServerHelper::Verdict verdict) {
    using enum ServerHelper::Verdict;
    switch (verdict) {
        case ENABLED: return chooseWayIn();
        case REASON_VERSION:
            return showNotice("LOGIN_UPDATE_REQUIRED_TITLE", "LOGIN_UPDATE_REQUIRED_MESSAGE",
                              "LOGIN_UPDATE_REQUIRED_UPDATE_BUTTON", openStorePage);
        case REASON_OFFLINE:
            return showNotice("LOGIN_OFFLINE_TITLE", "LOGIN_OFFLINE_MESSAGE", "GAME_DISCONNECT_POPUP_RECONNECT_BUTTON",
                              State_AutoLogin::enter);
        case REASON_MAINTENANCE: return StateManager::Instance().switchState(make<State_Maintenance>());
    }
}

} // namespace

void State_AutoLogin::enter() {
    StateManager::Instance().switchState(make<State_AutoLogin>());
}

void State_AutoLogin::init() {
    State_CommonLoading::init();
    // Listens before asking, so that a verdict given within the call is not missed.
    listen(ServerHelper::Instance(), ServerHelper::CHECK_LOGINS, actOn);
    ServerHelper::Instance().checkLoginsEnabled();
}

} // namespace fennimar
