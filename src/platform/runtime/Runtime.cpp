#include "platform/runtime/Runtime.h"

#include <fmt/core.h>

#include "platform/core/Files.h"
#include "platform/runtime/DeliveryQueue.h"
#include "platform/runtime/Descriptor.h"

namespace fennimar {

namespace {

/// The application looks for "ios" and "and" in the version text, so the desktop's tag holds neither.
const char* platformTag(Platform platform) {
    switch (platform) {
        case Platform::ANDROID: return "AND";
        case Platform::IOS: return "IOS";
        case Platform::DESKTOP: break;
    }
    return "LNX";
}

} // namespace

Runtime::Runtime(DeviceProfile device) : _device(device), _folder(applicationFolder()) {}

// An installation keeps the assets under share/games/, apart from the player's own share/fennimar, which is the same
// folder when the prefix is ~/.local; a build keeps them beside bin/.
std::filesystem::path Runtime::applicationFolder() {
    const auto prefix = programFolder().parent_path();
    const auto installed = prefix / "share" / "games" / descriptor::SHORT_NAME;
    std::error_code ignored;
    return std::filesystem::is_directory(installed / "assets", ignored) ? installed : prefix;
}

std::string Runtime::versionText() const {
    return fmt::format("{} {}", platformTag(_device.platform), applicationVersion());
}

std::string Runtime::applicationVersion() const {
    return FENNIMAR_VERSION;
}

std::string Runtime::applicationId() const {
    return descriptor::ID;
}

void Runtime::setActive(bool active) {
    if (std::exchange(_active, active) != active) dispatch(active ? ACTIVATE : DEACTIVATE);
}

// It waits for the gap after a frame, so that the link given at start-up finds the application listening.
void Runtime::launch(const std::string& link) {
    std::vector<std::string> arguments;
    if (!link.empty()) arguments.push_back(link);
    deliveries().post(guarded([this, arguments] { dispatch(INVOKE, arguments); }));
}

void Runtime::pressKey(const KeyPress& press) {
    if (press.key != Key::BACK) return dispatch(KEY_DOWN, press);

    // The last listener hears the key only when none before it has swallowed it.
    listen(*this, KEY_DOWN, &Runtime::exit);
    dispatch(KEY_DOWN, press);
    unlisten(*this, KEY_DOWN, &Runtime::exit);
}

void Runtime::enterText(const std::string& text) {
    if (_textEntry) dispatch(TEXT_INPUT, text);
}

void Runtime::composeText(const Composition& composition) {
    if (_textEntry) dispatch(TEXT_COMPOSITION, composition);
}

} // namespace fennimar
