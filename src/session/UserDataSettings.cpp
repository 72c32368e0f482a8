/*
 * Loads the player's settings from the device's store and writes each change back. The members
 * hold the current values, so the getters never touch the store, and sound and vibration are also
 * passed on to `SoundManager`, which has to agree with them.
 */
#include "platform/runtime/storage/Storage.h"
#include "session/SessionManager.h"
#include "session/UserData.h"
#include "shell/Config.h"
#include "shell/SoundManager.h"

namespace fennimar {

namespace {

constexpr std::string_view SOUND = "soundEnabled";
constexpr std::string_view VIBRATION = "vibrateEnabled";
constexpr std::string_view CHAT_BUBBLES = "showChatBubbles";
constexpr std::string_view SHARING = "facebookShare";
constexpr std::string_view TABLE_LIGHT = "tableLightEnabled";

SettingsStore& settings() {
    return storage().settings(Config::SHARED_OBJECT);
}

// Writes only a real change. Setting a value that is already in force stores nothing, so a default
// that was never changed stays a default and is worked out again at the next load.
void change(bool& setting, bool value, std::string_view key) {
    if (std::exchange(setting, value) != value) settings().set(key, value);
}

} // namespace

void UserData::loadSettings() {
    _soundEnabled = settings().flag(SOUND, true);
    _vibrateEnabled = settings().flag(VIBRATION, true);
    _showChatBubbles = settings().flag(CHAT_BUBBLES, true);
    // Without a stored choice, sharing is on for social-network users and off for guests, so the
    // kind of player must be known before this runs.
    _facebookShare = settings().flag(SHARING, SessionManager::Instance().isFacebookUser());
    _tableLightEnabled = settings().flag(TABLE_LIGHT, true);

    // Also for the defaults, or the silence that one player chose would stay for the next.
    SoundManager::Instance().setSoundEnabled(_soundEnabled);
    SoundManager::Instance().setVibrateEnabled(_vibrateEnabled);
}

void UserData::setSoundEnabled(bool enabled) {
    SoundManager::Instance().setSoundEnabled(enabled);
    change(_soundEnabled, enabled, SOUND);
}

void UserData::setVibrateEnabled(bool enabled) {
    SoundManager::Instance().setVibrateEnabled(enabled);
    change(_vibrateEnabled, enabled, VIBRATION);
}

void UserData::setShowChatBubbles(bool show) {
    change(_showChatBubbles, show, CHAT_BUBBLES);
}

void UserData::setFacebookShare(bool share) {
    change(_facebookShare, share, SHARING);
}

void UserData::setTableLightEnabled(bool enabled) {
    change(_tableLightEnabled, enabled, TABLE_LIGHT);
}

} // namespace fennimar
