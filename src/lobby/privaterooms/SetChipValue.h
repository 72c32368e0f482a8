#pragma once

#include <string>
#include <vector>

#include "platform/display/Sprite.h"

namespace fennimar {

class ChipValueButton;
class Label;
class PickerList;
class Slider;
class TextInput;

/// The editor of an amount of chips, which covers a page. "Confirm" writes the amount back and takes the editor off
/// its parent; an owner that takes it off discards the edit.
class SetChipValue : public Sprite {
public:
    explicit SetChipValue(Size size);

    void setChipValueButton(ChipValueButton& button);

private:
    static std::vector<std::string> unitLabels();

    void addFieldAndPicker(Size size);
    void addFrame(Size size, double bottom);
    void showValue(double value);
    void takeTypedValue();
    void confirm();

    Weak<ChipValueButton> _edited;
    Ref<Label> _prompt;
    Ref<TextInput> _field;
    Ref<PickerList> _unitPicker;
    Ref<Slider> _slider;
};

} // namespace fennimar
