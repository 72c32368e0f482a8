#pragma once

#include "shell/popups/standard/YoltBluePatternPopup.h"

namespace fennimar {

/// A full-screen popup in the look of the loading screen, with the game's logo in place of a title.
class BaseLogoPopup : public YoltBluePatternPopup {
protected:
    void init() override;

    /// Adds the object across the middle of the content area. `top` and `width` are fractions of that area.
    void addCentred(const Ref<DisplayObject>& object, double top, double width);
};

} // namespace fennimar
