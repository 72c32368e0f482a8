#include "platform/runtime/system/MixerAudio.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <fmt/core.h>

#include "platform/core/Missing.h"
#include "platform/core/Numbers.h"
#include "platform/runtime/Descriptor.h"
#include "platform/runtime/Runtime.h"

namespace fennimar {

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int CHANNELS = 32;

class MixerSound final : public Sound {
public:
    explicit MixerSound(Mix_Chunk* samples) : _samples(samples) {}

    std::optional<SoundChannel> play(double volume) override {
        const int freeChannel = _samples ? Mix_GroupAvailable(-1) : -1;
        if (freeChannel < 0) return std::nullopt;
        Mix_Volume(freeChannel, toInteger(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
        if (Mix_PlayChannel(freeChannel, _samples, 0) < 0) return std::nullopt;
        return SoundChannel{freeChannel};
    }

protected:
    void onDispose() override { Mix_FreeChunk(std::exchange(_samples, nullptr)); }

private:
    Mix_Chunk* _samples;
};

// NOLINTNEXTLINE(cert-dcl50-cpp): the sound library's error handler is a C function with variable arguments.
void ignoreError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* /*format*/,
                 ...) {}

/// ALSA writes its every complaint to standard error, so that a machine without a sound card would print a screenful
/// at each start. SDL loads the library itself when it looks for a device; loaded here first, it stays loaded and
/// keeps the handler.
void quietAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    static void* const library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library) return;
    auto* const setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(library, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(ignoreError);
}

} // namespace

Ref<Sound> MixerAudio::load(std::string_view address) {
    if (!_hasDevice) _hasDevice = openDevice();
    if (!*_hasDevice) return Audio::load(address);

    Mix_Chunk* samples = Mix_LoadWAV(runtime().applicationFile(address).c_str());
    if (!samples) {
        reportMissing("sound", address);
        return Audio::load(address);
    }
    auto sound = make<MixerSound>(samples);
    _sounds.emplace_back(sound);
    return sound;
}

bool MixerAudio::openDevice() const {
    SDL_SetHint(SDL_HINT_AUDIO_CATEGORY, playbackMode() == PlaybackMode::AMBIENT ? "ambient" : "playback");
    quietAlsa();
    if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, 2, BUFFER_SAMPLES) != 0) {
        fmt::print(stderr, "{}: No sound device can be opened ({}); the game plays silent.\n", descriptor::SHORT_NAME,
                   Mix_GetError());
        return false;
    }
    Mix_AllocateChannels(CHANNELS);
    return true;
}

void MixerAudio::onDispose() {
    for (const auto& sound : _sounds) {
        if (sound) sound->dispose();
    }
    if (_hasDevice.value_or(false)) Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace fennimar
