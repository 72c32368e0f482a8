#pragma once

#include "platform/kit/Button.h"

namespace fennimar {

/// A button that holds and shows an amount of chips: a number, and a unit of thousands.
class ChipValueButton : public Button {
public:
    /// It starts at one chip. `message` is what the editor asks for.
    explicit ChipValueButton(std::string message);

    const std::string& message() const { return _message; }
    int value() const { return _value; }
    /// The unit, as a power of 1000.
    int ordinalMultiplier() const { return _ordinalMultiplier; }
    void setAmount(int value, int ordinalMultiplier);

    /// The whole number of chips, in digits, of which there may be more than any integer or `double` holds exactly.
    std::string realValue() const;

private:
    std::string _message;
    int _value = 0;
    int _ordinalMultiplier = 0;
};

} // namespace fennimar
