#pragma once

#include "shell/popups/BasePopup.h"

namespace fennimar {

class Button;

/// A panel that closes at a tap anywhere outside it. A subclass builds the panel after the base's `init`.
class BaseSlideoutPopup : public BasePopup {
protected:
    void init() override;
    /// An override that does not call the base keeps the panel open.
    virtual void onCloseTriggered();

    /// An invisible button over the whole stage, under the panel.
    Ref<Button> _closeArea;
};

} // namespace fennimar
