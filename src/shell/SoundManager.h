#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Instances.h"
#include "platform/runtime/Audio.h"

namespace fennimar {

/// Plays the game's sounds by name and drives the device's vibration.
class SoundManager : public Single<SoundManager> {
public:
    /// Loads the file at `url` in the application's folder, in place of any earlier sound of that name.
    void registerSound(std::string_view name, std::string_view url, bool vibrates = false);

    /// While sound is off, a vibrating sound does not vibrate either.
    std::optional<SoundChannel> playSound(std::string_view name);
    void vibrate() const;

    bool soundEnabled() const { return _soundEnabled; }
    void setSoundEnabled(bool enabled) { _soundEnabled = enabled; }
    bool vibrateEnabled() const { return _vibrateEnabled; }
    void setVibrateEnabled(bool enabled) { _vibrateEnabled = enabled; }

private:
    struct Entry {
        Ref<Sound> sound;
        bool vibrates = false;
    };

    std::map<std::string, Entry, std::less<>> _sounds;
    bool _soundEnabled = true;
    bool _vibrateEnabled = true;
};

} // namespace fennimar
