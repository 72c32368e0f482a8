/*
 * Drains SDL's event queue and passes what it finds to the runtime, the frame loop or the stage's
 * pointer. Each event goes through handle, which passes keys and window changes to their own
 * helpers and leaves the rest to the pointer handling, but only while frames are running. Mouse
 * positions go through onStage before the pointer sees them. The waiting and the handling are
 * separate steps: await only sleeps, and handleWaiting must follow it to take the events out.
 */
#include "platform/runtime/system/WindowEvents.h"

#include <memory>

#include <SDL.h>

#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Frames.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/system/Window.h"

namespace fennimar {

namespace {

// Both Enter keys give the same Key, and a key that is not listed here is dropped. The search does
// not stop at a match, so a key code listed twice would be pressed twice.
constexpr std::pair<SDL_Keycode, Key> KEYS[] = {
    {SDLK_AC_BACK, Key::BACK},
    {SDLK_RETURN, Key::ENTER},
    {SDLK_KP_ENTER, Key::ENTER},
    {SDLK_ESCAPE, Key::ESCAPE},
    {SDLK_TAB, Key::TAB},
    {SDLK_BACKSPACE, Key::BACKSPACE},
    {SDLK_DELETE, Key::DELETE},
    {SDLK_LEFT, Key::LEFT},
    {SDLK_RIGHT, Key::RIGHT},
    {SDLK_UP, Key::UP},
    {SDLK_DOWN, Key::DOWN},
    {SDLK_HOME, Key::HOME},
    {SDLK_END, Key::END},
    {SDLK_PAGEUP, Key::PAGE_UP},
    {SDLK_PAGEDOWN, Key::PAGE_DOWN},
    {SDLK_a, Key::A},
    {SDLK_c, Key::C},
    {SDLK_v, Key::V},
    {SDLK_x, Key::X},
};

/// Takes a text that SDL leaves to the event's reader to free.
std::string takeText(char* text) {
    // Owned before it is converted, so the text is freed even if the conversion throws. The
    // returned string is built before the owner lets go.
    const std::unique_ptr<char, void (*)(void*)> owned(text, SDL_free);
    return validUtf8(text);
}

void handleKey(const SDL_Keysym& pressed) {
    for (const auto& [code, key] : KEYS) {
        if (code == pressed.sym)
            runtime().pressKey({key, (pressed.mod & KMOD_SHIFT) != 0, (pressed.mod & KMOD_CTRL) != 0});
    }
}

/// F11 and Alt+Enter, as in other desktop games; held down, they do not repeat.
bool switchesFullScreen(const SDL_KeyboardEvent& event) {
    // KMOD_ALT covers the left and the right Alt key. Enter on the keypad is not part of the
    // shortcut and stays an ordinary key.
    const bool alt = (event.keysym.mod & KMOD_ALT) != 0;
    return event.keysym.sym == SDLK_F11 || (event.keysym.sym == SDLK_RETURN && alt);
}

void handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        // Minimising also makes the runtime inactive, while hiding the window only tells the
        // frames.
        case SDL_WINDOWEVENT_MINIMIZED: frames().setShown(false); return runtime().setActive(false);
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: frames().setShown(true); return runtime().setActive(true);
        case SDL_WINDOWEVENT_HIDDEN: return frames().setShown(false);
        case SDL_WINDOWEVENT_SHOWN: return frames().setShown(true);
        // What the system had kept of the window may be gone.
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: return stage().redrawWhole();
        case SDL_WINDOWEVENT_FOCUS_LOST: return stage().pointer().cancel();
        case SDL_WINDOWEVENT_LEAVE:
            // A press that is dragged out of the window goes on, so it can still move and be
            // released; only a hovering pointer is cancelled.
            if (!stage().pointer().isPressed()) stage().pointer().cancel();
            return;
        default: return;
    }
}

} // namespace

void WindowEvents::await(double seconds) {
    // Rounded up, since 0.0004 seconds would otherwise become 0 milliseconds and not sleep at all.
    // With a null event SDL leaves the one that ended the sleep in the queue for handleWaiting.
    if (seconds > 0) SDL_WaitEventTimeout(nullptr, toInteger(std::ceil(seconds * 1000)));
}

void WindowEvents::wake() {
    // SDL copies the event into its queue, so a local one is enough. No handler matches this type,
    // so it does nothing but end the sleep.
    SDL_Event event{.type = SDL_USEREVENT};
    SDL_PushEvent(&event);
}

void WindowEvents::handleWaiting() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event);
}

void WindowEvents::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return runtime().exit();
        case SDL_APP_WILLENTERBACKGROUND: frames().setShown(false); return runtime().setActive(false);
        case SDL_APP_DIDENTERFOREGROUND: frames().setShown(true); return runtime().setActive(true);
        case SDL_WINDOWEVENT: return handleWindow(event.window);
        case SDL_KEYDOWN:
            // The full screen shortcuts end here, so Alt+Enter is not also an Enter for the
            // application. Their repeats are swallowed as well.
            if (!switchesFullScreen(event.key)) return handleKey(event.key.keysym);
            if (event.key.repeat == 0) _window.switchFullScreen();
            return;
        case SDL_TEXTINPUT: return runtime().enterText(validUtf8(event.text.text));
        case SDL_TEXTEDITING: return runtime().composeText({validUtf8(event.edit.text), event.edit.start});
        case SDL_TEXTEDITING_EXT: return runtime().composeText({takeText(event.editExt.text), event.editExt.start});
        // This is how SDL reports a link that is opened while the application runs.
        case SDL_DROPFILE:
        case SDL_DROPTEXT: return runtime().launch(takeText(event.drop.file));
        default:
            if (frames().isRunning()) handlePointer(event);
    }
}

// SDL reports the first finger on a touch screen as the mouse, which is the one touch point that is wanted.
void WindowEvents::handlePointer(const SDL_Event& event) {
    TouchRouter& pointer = stage().pointer();
    if (event.type == SDL_MOUSEMOTION) {
        pointer.move(onStage(event.motion.x, event.motion.y));
    } else if (event.type == SDL_MOUSEWHEEL) {
        // The scroll happens where the pointer was last. SDL counts a turn away from the user as
        // positive, so the sign of y is turned: 1 becomes -1.
        pointer.scroll(pointer.position(), {event.wheel.preciseX, -event.wheel.preciseY});
    } else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
        pointer.press(onStage(event.button.x, event.button.y));
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
        pointer.release(onStage(event.button.x, event.button.y));
    }
}

Point WindowEvents::onStage(double windowX, double windowY) const {
    // Two steps: from window coordinates to the screen's device pixels, then from those to the
    // stage.
    return stage().fromScreen(_window.toScreen({windowX, windowY}));
}

} // namespace fennimar
