#pragma once

#include "platform/runtime/Runtime.h"

struct SDL_Cursor;
struct _SDL_Haptic; // NOLINT(bugprone-reserved-identifier): SDL's own name.

namespace fennimar {

class Window;

/// The runtime of a real window: the system's clipboard, pointer, input methods, screen saver and vibration motor.
class WindowRuntime final : public Runtime {
public:
    /// The window outlives it.
    WindowRuntime(const DeviceProfile& device, const Window& window);

    void setKeepAwake(bool keepsAwake) override;
    void setPointer(Pointer pointer) override;

    std::string clipboardText() const override;
    void setClipboardText(const std::string& text) override;

    void startTextEntry(const TextEntry& entry) override;
    void stopTextEntry() override;

    bool canVibrate() const override { return _motor != nullptr; }
    void vibrate(double seconds) override;

protected:
    void onDispose() override;

private:
    const Window& _window;
    SDL_Cursor* _cursor = nullptr;
    _SDL_Haptic* _motor = nullptr;
};

} // namespace fennimar
