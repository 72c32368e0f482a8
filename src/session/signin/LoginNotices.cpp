/*
 * Chooses the popup for each way in which a login can fail or end, and ties its buttons to the
 * next step. That step is State_AutoLogin, except for a retry, which the caller supplies, and a
 * ban, which has none. Refused and failed logins share their texts through failureTexts(), so both
 * tell the player about a wait that the server has imposed.
 */
#include "session/signin/LoginNotices.h"

#include <algorithm>
#include <cmath>

#include "session/SessionManager.h"
#include "session/states/State_AutoLogin.h"
#include "shell/popups/PopupManager.h"
#include "shell/popups/standard/Popup_BasicError.h"
#include "shell/popups/standard/Popup_MessageWithButtons.h"
#include "shell/text/StringData.h"

namespace fennimar::LoginNotices {

namespace {

// The login is abandoned before the gate is entered, so that the gate does not start from the
// attempt that was just given up.
void cancelLogin() {
    SessionManager::Instance().abandonLogin();
    State_AutoLogin::enter();
}

/// The title and message for a failed login: how long to wait, when the server held it back.
std::pair<std::string, std::string> failureTexts() {
    const double wait = SessionManager::Instance().heldBackFor();
    // Zero or less means that the server imposed no wait, so the general failure text is used.
    if (wait <= 0) return {StringData::getString("LOGIN_FAILED_TITLE"), StringData::getString("LOGIN_FAILED_MESSAGE")};
    // Rounds up, so that the player is not told to come back too early: 30 seconds give 1 minute,
    // and 61 seconds give 2. The last argument of the text below is the plural ending, empty for
    // 1.
    const int minutes = std::max(1, static_cast<int>(std::ceil(wait / 60)));
    return {StringData::getString("LOGIN_WAIT_TITLE"),
            StringData::getString("LOGIN_WAIT_MESSAGE", minutes, minutes == 1 ? "" : "s")};
}

} // namespace

void showRefused(std::string_view error) {
    // Only this exact text counts as a ban. Any other error gets the general notice, which leads
    // back to the gate.
    if (error == "banned user") return showBanned();
    const auto [title, message] = failureTexts();
    PopupManager::Instance().push(make<Popup_BasicError>(title, message, State_AutoLogin::enter));
}

// There is no handler to lead on from here, and the close button is hidden.
void showBanned() {
    const auto notice = make<Popup_BasicError>(StringData::getString("ACCOUNT_BANNED_TITLE"),
                                               StringData::getString("ACCOUNT_BANNED_MESSAGE"), nullptr, false);
    notice->setShowClose(false);
    PopupManager::Instance().push(notice);
}

// Shows the caller's title and message as they are, so they must already be in their final
// wording.
void showKicked(const std::string& title, const std::string& message) {
    const std::vector<ButtonData> buttons{{StringData::getString("RECONNECT"), State_AutoLogin::enter}};
    PopupManager::Instance().push(make<Popup_MessageWithButtons>(title, message, buttons));
}

// "Retry" is offered during an imposed wait as well. Nothing here holds it back until the wait is
// over.
void showFailed(Callback<> onRetry) {
    const std::vector<ButtonData> buttons{
        {StringData::getString("RETRY"), std::move(onRetry)},
        {StringData::getString("CANCEL"), cancelLogin},
    };
    const auto [title, message] = failureTexts();
    PopupManager::Instance().push(make<Popup_MessageWithButtons>(title, message, buttons));
}

} // namespace fennimar::LoginNotices
