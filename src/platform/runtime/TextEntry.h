#pragma once

#include <string>

namespace fennimar {

/// What an editor tells the system while it takes text.
struct TextEntry {
    enum class Keyboard { TEXT, NUMBER };
    enum class ReturnKey { DEFAULT, GO };

    /// The caret in device pixels, which an input method keeps its candidates clear of.
    struct Caret {
        double x = 0;
        double y = 0;
        double height = 0;
    };

    Caret caret;
    Keyboard keyboard = Keyboard::TEXT;
    ReturnKey returnKey = ReturnKey::DEFAULT;
};

/// Text that an input method is still working on.
struct Composition {
    std::string text;
    /// Counted in characters.
    int caret = 0;
};

} // namespace fennimar
