/*
 * Asks what to do about a share while sharing is switched off, with a first button that depends on
 * the kind of user. Every button ends in exactly one of the two callbacks, and the close button is
 * hidden, so whoever waits for the answer gets it from the buttons.
 */
#include "session/share/Popup_ShareDisabled.h"

#include "lobby/Popup_Settings.h"
#include "session/SessionManager.h"
#include "session/UserData.h"
#include "shell/popups/PopupManager.h"
#include "shell/text/StringData.h"

namespace fennimar {

Popup_ShareDisabled::Popup_ShareDisabled(Callback<> confirmCallback, Callback<> cancelCallback)
    : _confirmCallback(*this, std::move(confirmCallback)), _cancelCallback(*this, std::move(cancelCallback)) {
    setTitle(StringData::getString("FACEBOOK_SHARE_DISABLED_TITLE"));
    setShowClose(false);

    const ButtonData cancelButton{StringData::getString("CANCEL"), guarded(&Popup_ShareDisabled::cancel)};
    if (SessionManager::Instance().isFacebookUser()) {
        setMessage(StringData::getString("FACEBOOK_SHARE_DISABLED_MESSAGE_FACEBOOK"));
        setButtons({{StringData::getString("OKAY"), guarded(&Popup_ShareDisabled::confirm)}, cancelButton});
    } else {
        setMessage(StringData::getString("FACEBOOK_SHARE_DISABLED_MESSAGE_GUEST"));
        setButtons({{StringData::getString("FACEBOOK_SHARE_DISABLED_SETTINGS_BUTTON"),
                     guarded(&Popup_ShareDisabled::goToSettings)},
                    cancelButton});
    }
}

// The waiting share goes on first, then the setting is stored, so that later shares skip this
// popup.
void Popup_ShareDisabled::confirm() {
    _confirmCallback();
    UserData::Instance().setFacebookShare(true);
    close();
}

// The settings are opened first, and then this popup ends through cancel(). The share that was
// waiting is given up and has to be started again, even if the player switches sharing on in the
// settings.
void Popup_ShareDisabled::goToSettings() {
    PopupManager::Instance().pushOnce<Popup_Settings>();
    cancel();
}

void Popup_ShareDisabled::cancel() {
    _cancelCallback();
    close();
}

} // namespace fennimar
