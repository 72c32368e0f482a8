/*
 * Holds an amount as a number and a power of 1000, and writes it in short on the label and in full
 * for realValue.
 */
#include "lobby/privaterooms/ChipValueButton.h"

#include "platform/core/Numbers.h"
#include "shell/text/MoneyUtil.h"
#include "style/Theme.h"

namespace fennimar {

ChipValueButton::ChipValueButton(std::string message) : Button(Theme::RED_BUTTON), _message(std::move(message)) {
    setAmount(1, 0);
}

void ChipValueButton::setAmount(int value, int ordinalMultiplier) {
    _value = value;
    _ordinalMultiplier = ordinalMultiplier;
    const MoneyUtil::Suffixes& units = MoneyUtil::Short_Cash_Exts();
    // A multiplier outside the table of suffixes shows the bare number.
    setLabel("$" + std::to_string(value) + (isIndexOf(ordinalMultiplier, units) ? units[ordinalMultiplier] : ""));
}

std::string ChipValueButton::realValue() const {
    std::string digits = std::to_string(_value);
    // Appending text avoids overflow: 25 with multiplier 2 gives "25000000".
    for (int step = 0; step < _ordinalMultiplier; ++step) digits += "000";
    return digits;
}

} // namespace fennimar
