#pragma once

#include "platform/kit/Button.h"

namespace fennimar {

/// A button that centres its content without rounding to whole units.
class ButtonExactLayout : public Button {
public:
    using Button::Button;

protected:
    double snap(double position) const override { return position; }
};

} // namespace fennimar
