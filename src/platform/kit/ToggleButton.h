#pragma once

#include "platform/kit/Button.h"

namespace fennimar {

/// A button that a tap selects and deselects. `TRIGGERED` comes before the flip, `CHANGE` after any change.
class ToggleButton : public Button {
public:
    using Button::Button;

    bool isSelected() const override { return _selected; }
    virtual void setSelected(bool selected);
    /// When off, a tap leaves the selection as it is.
    bool isToggle() const { return _isToggle; }
    void setToggle(bool isToggle) { _isToggle = isToggle; }

    std::type_index styleTarget() const override { return typeid(ToggleButton); }

protected:
    void trigger() override;

private:
    bool _selected = false;
    bool _isToggle = true;
};

} // namespace fennimar
