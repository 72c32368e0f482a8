#pragma once

#include <string>

#include "platform/display/Sprite.h"

namespace fennimar {

class Label;

/// The name of a street or a winning hand, flashed on the felt below its origin.
class TableText : public Sprite {
public:
    TableText();

    /// An empty text is ignored.
    void setText(const std::string& text);

private:
    Ref<Label> _label;
};

} // namespace fennimar
