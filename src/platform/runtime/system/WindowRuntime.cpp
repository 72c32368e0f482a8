/*
 * Carries the runtime's requests out through SDL, mostly by pairing the base class's method with
 * the matching system call. It owns two SDL handles, the current cursor and the vibration motor,
 * which onDispose gives back before the base class is disposed of. The motor is opened only on a
 * handheld device, and without one vibrate does nothing.
 */
#include "platform/runtime/system/WindowRuntime.h"

#include <SDL.h>

#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/runtime/system/Window.h"

namespace fennimar {

namespace {

// Opens the first haptic device and keeps it only if it can rumble. Otherwise it is closed again
// and null is returned, which is what canVibrate tests.
SDL_Haptic* openMotor() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return nullptr;
    SDL_Haptic* motor = SDL_HapticOpen(0);
    if (!motor || SDL_HapticRumbleInit(motor) == 0) return motor;
    SDL_HapticClose(motor);
    return nullptr;
}

SDL_SystemCursor systemCursor(Pointer pointer) {
    switch (pointer) {
        case Pointer::IBEAM: return SDL_SYSTEM_CURSOR_IBEAM;
        case Pointer::HAND: return SDL_SYSTEM_CURSOR_HAND;
        case Pointer::ARROW: break;
    }
    return SDL_SYSTEM_CURSOR_ARROW;
}

} // namespace

WindowRuntime::WindowRuntime(const DeviceProfile& device, const Window& window)
    : Runtime(device), _window(window), _motor(device.isHandheld() ? openMotor() : nullptr) {}

void WindowRuntime::setKeepAwake(bool keepsAwake) {
    Runtime::setKeepAwake(keepsAwake);
    keepsAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void WindowRuntime::setPointer(Pointer shape) {
    if (shape == pointer()) return;
    Runtime::setPointer(shape);
    // The new cursor is set before the old one is freed, because freeing the cursor in use makes
    // SDL go back to its default first.
    SDL_Cursor* previous = std::exchange(_cursor, SDL_CreateSystemCursor(systemCursor(shape)));
    SDL_SetCursor(_cursor);
    SDL_FreeCursor(previous);
}

std::string WindowRuntime::clipboardText() const {
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? validUtf8(text.get()) : "";
}

void WindowRuntime::setClipboardText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void WindowRuntime::startTextEntry(const TextEntry& entry) {
    // Both ends of the caret are converted, because the picture may be scaled in the window: ends
    // at 100 and 120 there give a height of 20.
    const Point top = _window.fromScreen({entry.caret.x, entry.caret.y});
    const Point bottom = _window.fromScreen({entry.caret.x, entry.caret.y + entry.caret.height});
    const SDL_Rect caret{toInteger(top.x), toInteger(top.y), 1, toInteger(bottom.y - top.y)};
    SDL_SetTextInputRect(&caret);
    // Asked before the base class is told of the new entry, so a call during an entry moves the
    // rectangle without starting the input again.
    if (!textEntry()) SDL_StartTextInput();
    Runtime::startTextEntry(entry);
}

void WindowRuntime::stopTextEntry() {
    Runtime::stopTextEntry();
    SDL_StopTextInput();
}

void WindowRuntime::vibrate(double seconds) {
    // Full strength, with the length in milliseconds: 0.25 seconds gives 250.
    if (_motor) SDL_HapticRumblePlay(_motor, 1, toInteger(seconds * 1000));
}

void WindowRuntime::onDispose() {
    // Both handles are set to null as they are released, so a later vibrate finds no motor and a
    // second disposal frees nothing twice.
    SDL_FreeCursor(std::exchange(_cursor, nullptr));
    if (_motor) SDL_HapticClose(std::exchange(_motor, nullptr));
    Runtime::onDispose();
}

} // namespace fennimar
