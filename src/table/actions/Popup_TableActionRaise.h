#pragma once

#include "shell/popups/BaseSlideoutPopup.h"
#include "table/actions/RaiseBar.h"

namespace fennimar {

/// The column above the Raise button, with All In and the raise bar. The bottom bar stays usable while it is open.
class Popup_TableActionRaise : public BaseSlideoutPopup {
public:
    /// `width` and `xPos` are those of the Raise button, on the stage.
    Popup_TableActionRaise(const RaiseBarData& data, double width, double xPos, Callback<> onAllIn);

    double getRaiseValue() const { return _raiseBar->value(); }

protected:
    void init() override;

private:
    Rect _column;
    Ref<RaiseBar> _raiseBar;
    HeldCallback<> _onAllIn;
};

} // namespace fennimar
