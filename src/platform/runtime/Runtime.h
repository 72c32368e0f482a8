#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Instances.h"
#include "platform/runtime/DeviceProfile.h"
#include "platform/runtime/Key.h"
#include "platform/runtime/TextEntry.h"

namespace fennimar {

enum class Pointer { ARROW, IBEAM, HAND };

/// The device as the application meets it: its screen, life cycle, launch links, keys, clipboard and vibration.
///
/// This class is a device with nothing behind it, as the tests use it; `WindowRuntime` connects it to a real window.
class Runtime : public Single<Runtime> {
public:
    static constexpr Event<> ACTIVATE{"activate"};
    static constexpr Event<> DEACTIVATE{"deactivate"};
    /// A launch with its arguments: none, or the launch link.
    static constexpr Event<std::vector<std::string>> INVOKE{"invoke"};
    /// The back key leaves the application unless a listener sets `Dispatch::swallowed`.
    static constexpr Event<KeyPress> KEY_DOWN{"keyDown"};
    /// Finished text from the keyboard or an input method; raised only while text entry is on.
    static constexpr Event<std::string> TEXT_INPUT{"textInput"};
    /// What an input method has composed so far; an empty text ends the composition.
    static constexpr Event<Composition> TEXT_COMPOSITION{"textComposition"};

    explicit Runtime(DeviceProfile device = {});

    /// The folder that holds "assets", found from where the program is.
    static std::filesystem::path applicationFolder();

    const DeviceProfile& device() const { return _device; }
    /// Names the platform and the runtime's version, such as "AND 1.0.0".
    std::string versionText() const;
    /// Three numbers joined by points.
    std::string applicationVersion() const;
    std::string applicationId() const;
    /// Where a file of the application's own folder is, given an address such as "assets/sfx_yolt/beep.mp3".
    std::filesystem::path applicationFile(std::string_view address) const { return _folder / address; }

    /// False while the application is in the background.
    bool isActive() const { return _active; }
    bool isExiting() const { return _exiting; }

    bool keepsAwake() const { return _keepsAwake; }
    virtual void setKeepAwake(bool keepsAwake) { _keepsAwake = keepsAwake; }

    Pointer pointer() const { return _pointer; }
    virtual void setPointer(Pointer pointer) { _pointer = pointer; }

    virtual std::string clipboardText() const { return _clipboard; }
    virtual void setClipboardText(const std::string& text) { _clipboard = text; }

    /// Whether text entry brings up an on-screen keyboard, whose events the editor then raises.
    bool hasSoftKeyboard() const { return _device.isHandheld(); }
    /// An editor calls it when it takes the focus, and again when its caret has moved.
    virtual void startTextEntry(const TextEntry& entry) { _textEntry = entry; }
    virtual void stopTextEntry() { _textEntry.reset(); }
    const std::optional<TextEntry>& textEntry() const { return _textEntry; }

    virtual bool canVibrate() const { return false; }
    virtual void vibrate(double /*seconds*/) {}

    /// What the system reports; for the window, the pilot and the tests.
    /// @{
    void setActive(bool active);
    void launch(const std::string& link);
    void pressKey(const KeyPress& press);
    void enterText(const std::string& text);
    void composeText(const Composition& composition);
    void exit() { _exiting = true; }
    /// @}

private:
    DeviceProfile _device;
    std::filesystem::path _folder;
    bool _active = true;
    bool _exiting = false;
    bool _keepsAwake = false;
    Pointer _pointer = Pointer::ARROW;
    std::string _clipboard;
    std::optional<TextEntry> _textEntry;
};

inline Runtime& runtime() {
    return Runtime::Instance();
}

} // namespace fennimar
