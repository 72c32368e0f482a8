#pragma once

#include <optional>
#include <vector>

#include "platform/runtime/Audio.h"

namespace fennimar {

/// Plays through the system's audio device, which it opens for the first sound. Without a device it is silent.
class MixerAudio final : public Audio {
public:
    Ref<Sound> load(std::string_view address) override;

protected:
    void onDispose() override;

private:
    bool openDevice() const;

    std::optional<bool> _hasDevice;
    std::vector<Weak<Sound>> _sounds;
};

} // namespace fennimar
