/*
 * Turns a written key name into a `KeyPress` by cutting the modifiers off its front and looking up
 * the rest in a table.
 */
#include "platform/runtime/Key.h"

#include <utility>

namespace fennimar {
namespace {

constexpr std::pair<std::string_view, Key> KEY_NAMES[] = {
    {"back", Key::BACK},
    {"enter", Key::ENTER},
    {"escape", Key::ESCAPE},
    {"tab", Key::TAB},
    {"backspace", Key::BACKSPACE},
    {"delete", Key::DELETE},
    {"left", Key::LEFT},
    {"right", Key::RIGHT},
    {"up", Key::UP},
    {"down", Key::DOWN},
    {"home", Key::HOME},
    {"end", Key::END},
    {"pageup", Key::PAGE_UP},
    {"pagedown", Key::PAGE_DOWN},
    {"a", Key::A},
    {"c", Key::C},
    {"v", Key::V},
    {"x", Key::X},
};

bool takePrefix(std::string_view& text, std::string_view prefix) {
    // The text is left untouched when the prefix is missing.
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

} // namespace

std::optional<KeyPress> parseKeyPress(std::string_view name) {
    // Control must come first: "ctrl+shift+left" gives left with both modifiers, but
    // "shift+ctrl+a" leaves "ctrl+a", which no name matches, so it gives nothing.
    const bool control = takePrefix(name, "ctrl+");
    const bool shift = takePrefix(name, "shift+");
    for (const auto& [keyName, key] : KEY_NAMES) {
        if (keyName == name) return KeyPress{key, shift, control};
    }
    return std::nullopt;
}

} // namespace fennimar
