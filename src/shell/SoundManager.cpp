/*
 * Keeps loaded sounds in a map by name and plays them on request, with a vibration for those
 * registered so. Separate switches govern sound and vibration.
 */
#include "shell/SoundManager.h"

#include "platform/runtime/Runtime.h"
#include "shell/DeviceUtil.h"

namespace fennimar {

namespace {

constexpr double FULL_VOLUME = 1;
constexpr double VIBRATION_SECONDS = 0.4;

} // namespace

void SoundManager::registerSound(std::string_view name, std::string_view url, bool vibrates) {
    _sounds.insert_or_assign(std::string(name), Entry{audio().load(url), vibrates});
}

std::optional<SoundChannel> SoundManager::playSound(std::string_view name) {
    const auto entry = _sounds.find(name);
    // An unknown name is not an error; it gives no channel, just as muted sound does.
    if (!_soundEnabled || entry == _sounds.end()) return std::nullopt;
    if (entry->second.vibrates) vibrate();
    return entry->second.sound->play(FULL_VOLUME);
}

void SoundManager::vibrate() const {
    // The player's switch, the kind of device and its abilities must all allow it.
    if (_vibrateEnabled && !DeviceUtil::Instance().isDesktop() && runtime().canVibrate()) {
        runtime().vibrate(VIBRATION_SECONDS);
    }
}

} // namespace fennimar
