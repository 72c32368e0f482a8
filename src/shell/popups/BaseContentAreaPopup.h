#pragma once

#include "shell/popups/BaseSlideoutPopup.h"

namespace fennimar {

class Label;
class Quad;

/// A panel over the content band, with a title and a cross. A tap on the header or the bottom band closes it.
class BaseContentAreaPopup : public BaseSlideoutPopup {
public:
    static Rect TITLE_AREA();

protected:
    void init() override;

    /// Keeps taps in the content band from the close area.
    Ref<Quad> _blockArea;
    Ref<Label> _title;
    Ref<Button> _close;
};

} // namespace fennimar
