#include "session/signin/LoginNotices.h"

#include "session/SessionManager.h"
#include "session/states/State_AutoLogin.h"
#include "shell/popups/PopupManager.h"
#include "shell/popups/standard/Popup_BasicError.h"
#include "shell/popups/standard/Popup_MessageWithButtons.h"
#include "shell/text/StringData.h"

namespace fennimar::LoginNotices {

namespace {

void cancelLogin() {
    SessionManager::Instance().abandonLogin();
    State_AutoLogin::enter();
}

} // namespace

void showRefused(std::string_view error) {
    if (error == "banned user") return showBanned();
    PopupManager::Instance().push(make<Popup_BasicError>(StringData::getString("LOGIN_FAILED_TITLE"),
                                                         StringData::getString("LOGIN_FAILED_MESSAGE"),
                                                         State_AutoLogin::enter));
}

void showBanned() {
    const auto notice = make<Popup_BasicError>(StringData::getString("ACCOUNT_BANNED_TITLE"),
                                               StringData::getString("ACCOUNT_BANNED_MESSAGE"), nullptr, false);
    notice->setShowClose(false);
    PopupManager::Instance().push(notice);
}

void showKicked(const std::string& title, const std::string& message) {
    const std::vector<ButtonData> buttons{{StringData::getString("RECONNECT"), State_AutoLogin::enter}};
    PopupManager::Instance().push(make<Popup_MessageWithButtons>(title, message, buttons));
}

void showFailed(Callback<> onRetry) {
    const std::vector<ButtonData> buttons{
        {StringData::getString("RETRY"), std::move(onRetry)},
        {StringData::getString("CANCEL"), cancelLogin},
    };
    PopupManager::Instance().push(make<Popup_MessageWithButtons>(
        StringData::getString("LOGIN_FAILED_TITLE"), StringData::getString("LOGIN_FAILED_MESSAGE"), buttons));
}

} // namespace fennimar::LoginNotices
