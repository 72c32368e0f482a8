/*
 * Takes a guest's name and sends it one of two ways: on to the avatar popup for a new account, or
 * to the server as a rename. Typing and submitting both go through `checkName`, so the error text
 * and the decision to go on rest on the same test. During a rename `_isWaiting` holds back a
 * second submit until the answer or an error arrives.
 */
#include "session/signin/Popup_GuestLogin.h"

#include <algorithm>

#include "platform/kit/Label.h"
#include "platform/kit/text/TextInput.h"
#include "session/SessionManager.h"
#include "session/UserData.h"
#include "session/signin/Popup_GuestAvatarSelect.h"
#include "shell/Config.h"
#include "shell/popups/ButtonPanel.h"
#include "shell/popups/PopupManager.h"
#include "shell/text/ProfanityUtil.h"
#include "shell/text/StringData.h"
#include "style/Theme.h"
#include "ui/controls/FallbackButton.h"

namespace fennimar {

namespace {

constexpr double INPUT_TOP = 0.543;
/// Of the content area's height, so that the input fits a name on any shape of screen.
constexpr double INPUT_WIDTH = 0.372;
constexpr double ERROR_TOP = 0.624;
constexpr double ERROR_WIDTH = 0.4;

// Accepts 1 to 12 ASCII letters, digits or underscores: "ab_1" passes, "ab 1" fails on the space.
// The size counts bytes, which equal characters here because a byte outside ASCII is refused
// anyway.
bool isWellFormed(std::string_view name) {
    constexpr std::string_view ALLOWED = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
    return !name.empty() && name.size() <= Config::MAX_USERNAME_CHARS &&
           name.find_first_not_of(ALLOWED) == std::string_view::npos;
}

/// The filter also tidies white space, so only new asterisks tell of a banned word.
bool hasBannedWord(const std::string& name) {
    // A typed "a*b" that comes back with its one asterisk gives 1 > 1, so it is not banned;
    // `isWellFormed` then refuses it with the plain text.
    return std::ranges::count(ProfanityUtil::makeStringSafe(name), '*') > std::ranges::count(name, '*');
}

} // namespace

Popup_GuestLogin::Popup_GuestLogin() {
    // The order matters: `setWaiting` reaches these two buttons by the indices 0 and 1.
    setButtons({
        {StringData::getString("OKAY"), guarded(&Popup_GuestLogin::submit)},
        {StringData::getString("CANCEL"), guarded([this] { close(); })},
    });
}

void Popup_GuestLogin::init() {
    BaseLogoPopup::init();

    _nameInput = make<TextInput>();
    _nameInput->setMaxChars(Config::MAX_USERNAME_CHARS);
    _nameInput->setPrompt(StringData::getString("NAME_INPUT_PROMPT"));
    // Filled in before the listeners are added, so no CHANGE can reach `checkName` before
    // `_errorLabel` is made.
    if (_editingGuestName) _nameInput->setText(UserData::Instance().userName());
    // Turns the share of the height into a share of the width: in an area of 400 by 600, 0.372 *
    // 600 / 400 = 0.558.
    addCentred(_nameInput, INPUT_TOP, INPUT_WIDTH * _contentArea.height / _contentArea.width);
    listen(*_nameInput, TextInput::CHANGE, &Popup_GuestLogin::checkName);
    listen(*_nameInput, TextInput::ENTER, &Popup_GuestLogin::submit);

    _errorLabel = make<Label>(Theme::RED_SMALL_TIGHT_LABEL, StringData::getString("INVALID_NAME"));
    // Hidden at first, so that an untouched empty field is not marked as wrong.
    _errorLabel->setVisible(false);
    addCentred(_errorLabel, ERROR_TOP, ERROR_WIDTH);
}

bool Popup_GuestLogin::checkName() {
    const bool isBanned = hasBannedWord(_nameInput->text());
    const bool isValid = !isBanned && isWellFormed(_nameInput->text());
    _errorLabel->setText(StringData::getString(isBanned ? "INVALID_NAME_PROFANITY" : "INVALID_NAME"));
    _errorLabel->setVisible(!isValid);
    return isValid;
}

void Popup_GuestLogin::submit() {
    // Checked again here, because an empty field can be submitted without any CHANGE.
    const bool isValid = checkName();
    _nameInput->clearFocus();
    // ENTER in the input gets past the disabled buttons, so the flag has to be tested too.
    if (!isValid || _isWaiting) return;

    if (_editingGuestName) {
        rename(_nameInput->text());
    } else {
        PopupManager::Instance().push(make<Popup_GuestAvatarSelect>(_nameInput->text()));
    }
}

void Popup_GuestLogin::rename(const std::string& name) {
    // Holds its own copy of the name, as the input may be edited before the answer comes.
    const auto onAnswer = [this, name](const std::string& answer) {
        // Any answer but "1" leaves the popup open and the stored name as it was.
        if (answer != "1") return setWaiting(false);
        SessionManager::Instance().setChosenUsername(name);
        UserData::Instance().setUserName(name);
        onCloseTriggered();
    };
    // Set before the request, so that an answer given within the call would still have the last
    // word.
    setWaiting(true);
    SessionManager::Instance().setGuestDetails({{"first_name", name}}, guarded(onAnswer),
                                               guarded([this](const WebError&) { setWaiting(false); }));
}

void Popup_GuestLogin::setWaiting(bool waiting) {
    _isWaiting = waiting;
    for (const int index : {0, 1}) _buttons->buttonAt(index)->setEnabled(!waiting);
}

} // namespace fennimar
