#pragma once

#include <optional>
#include <string_view>

#include "platform/core/Instances.h"

namespace fennimar {

/// One playing of a sound.
struct SoundChannel {
    int number = 0;
};

/// A sound held in memory. This one is silent, and stands for a sound that could not be loaded.
class Sound : public Object {
public:
    /// Plays it once from its start, at a volume from 0 to 1. Nothing when it cannot be played.
    virtual std::optional<SoundChannel> play(double /*volume*/) { return std::nullopt; }
};

/// The loudspeaker. This one is a device without any; `MixerAudio` is the real one.
class Audio : public Single<Audio> {
public:
    /// An ambient sound mixes with other applications' and obeys the device's mute switch.
    enum class PlaybackMode { MEDIA, AMBIENT };

    PlaybackMode playbackMode() const { return _playbackMode; }
    /// To be set before the first sound is loaded.
    void setPlaybackMode(PlaybackMode mode) { _playbackMode = mode; }

    /// Loads an MP3 file of the application's own folder. Never null.
    virtual Ref<Sound> load(std::string_view /*address*/) { return make<Sound>(); }

private:
    PlaybackMode _playbackMode = PlaybackMode::MEDIA;
};

inline Audio& audio() {
    return Audio::Instance();
}

} // namespace fennimar
