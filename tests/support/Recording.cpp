/*
 * Replaces the runtime, audio and browser with versions that note what the game asked of them.
 * Each keeps a reference to one Recording and appends to its lists, which a test reads afterwards.
 * The Recording must therefore outlive the services that makeServices() creates.
 */
#include "tests/support/Recording.h"

#include "platform/core/Missing.h"
#include "platform/runtime/Audio.h"
#include "platform/runtime/Browser.h"
#include "platform/runtime/Runtime.h"

namespace fennimar {

namespace {

class RecordingRuntime final : public Runtime {
public:
    RecordingRuntime(const DeviceProfile& device, Recording& recording) : Runtime(device), _recording(recording) {}

    // Phones and tablets can vibrate, a desktop cannot.
    bool canVibrate() const override { return device().isHandheld(); }
    void vibrate(double seconds) override { _recording.vibrations.push_back(seconds); }

private:
    Recording& _recording;
};

class RecordingSound final : public Sound {
public:
    RecordingSound(std::string name, Recording& recording) : _name(std::move(name)), _recording(recording) {}

    std::optional<SoundChannel> play(double volume) override {
        // A sound played at volume 0 is not noted, but the caller still gets a channel, as if it
        // had played.
        if (volume > 0) _recording.sounds.push_back(_name);
        return SoundChannel{};
    }

private:
    std::string _name;
    Recording& _recording;
};

class RecordingAudio final : public Audio {
public:
    explicit RecordingAudio(Recording& recording) : _recording(recording) {}

    Ref<Sound> load(std::string_view address) override {
        const auto file = runtime().applicationFile(address);
        // A missing file is reported, yet a sound is returned all the same, so the game carries
        // on.
        if (!std::filesystem::exists(file)) reportMissing("sound", address);
        // Sounds are noted by file name without folder or extension: "sfx/click.mp3" becomes
        // "click".
        return make<RecordingSound>(file.stem(), _recording);
    }

private:
    Recording& _recording;
};

class RecordingBrowser final : public Browser {
public:
    explicit RecordingBrowser(Recording& recording) : _recording(recording) {}

protected:
    void show(const std::string& address) override { _recording.openedAddresses.push_back(address); }

private:
    Recording& _recording;
};

} // namespace

void Recording::makeServices(const DeviceProfile& device) {
    // The runtime comes first, as loading a sound asks it for the file's path.
    make<RecordingRuntime>(device, *this);
    make<RecordingAudio>(*this);
    make<RecordingBrowser>(*this);
}

} // namespace fennimar
