#pragma once

#include "platform/kit/ToggleButton.h"

namespace fennimar {

/// A toggle button with styles of its own, for use in a `ToggleGroup`.
class Radio : public ToggleButton {
public:
    using ToggleButton::ToggleButton;

    std::type_index styleTarget() const override { return typeid(Radio); }
};

} // namespace fennimar
