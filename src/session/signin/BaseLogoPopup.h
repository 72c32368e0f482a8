#pragma once

#include "shell/popups/YoltBasePopup.h"

namespace fennimar {

/// A full-screen popup with the game's logo in place of a title.
class BaseLogoPopup : public YoltBasePopup {
protected:
    void init() override;

    /// Adds the object across the middle of the content area. `top` and `width` are fractions of that area.
    void addCentred(const Ref<DisplayObject>& object, double top, double width);
};

} // namespace fennimar
