#pragma once

#include "platform/display/Sprite.h"

namespace fennimar {

class Image;
class Label;

/// The Lucky Lotto's badge as the lobby shows it, where it cannot be claimed.
class LobbyZadirIvovu : public Sprite {
public:
    LobbyZadirIvovu(double width, double height);

protected:
    Ref<Image> _thumbPrint;
    Ref<Image> _title;
    /// Under the title.
    Rect _textArea;
    Ref<Label> _text;
};

} // namespace fennimar
