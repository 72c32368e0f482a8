#pragma once

#include <optional>
#include <string_view>

namespace fennimar {

/// The keys that mean something to the application. Typed characters arrive as text, not as keys; the letters here
/// are those of the editing shortcuts.
enum class Key {
    BACK,
    ENTER,
    ESCAPE,
    TAB,
    BACKSPACE,
    DELETE,
    LEFT,
    RIGHT,
    UP,
    DOWN,
    HOME,
    END,
    PAGE_UP,
    PAGE_DOWN,
    A,
    C,
    V,
    X
};

/// A key going down or repeating, with the modifiers held.
struct KeyPress {
    Key key = Key::ENTER;
    bool shift = false;
    bool control = false;
};

/// Reads a key by its name, such as "enter", "shift+left" or "ctrl+a".
std::optional<KeyPress> parseKeyPress(std::string_view name);

} // namespace fennimar
