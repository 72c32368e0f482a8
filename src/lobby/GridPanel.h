#pragma once

#include "shell/popups/BaseContentAreaPopup.h"

namespace fennimar {

/// A panel of the lobby that fills the content band with a grid, under a title on black.
class GridPanel : public BaseContentAreaPopup {
public:
    static Rect gridArea();

protected:
    void init() override;
};

} // namespace fennimar
