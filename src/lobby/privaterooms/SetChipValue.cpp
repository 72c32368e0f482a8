/*
 * Edits one amount of chips as a number from 1 to 999 and a unit. The slider holds the number:
 * dragging and typing both end in showValue(), which sets the slider and writes its value back
 * into the field. The owner calls setChipValueButton() before showing the editor, and nothing
 * reaches that button until confirm().
 */
#include "lobby/privaterooms/SetChipValue.h"

#include "lobby/privaterooms/ChipValueButton.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/display/Layout.h"
#include "platform/kit/Label.h"
#include "platform/kit/Slider.h"
#include "platform/kit/text/TextInput.h"
#include "shell/Kernel.h"
#include "shell/text/MoneyUtil.h"
#include "shell/text/StringData.h"
#include "style/Colour.h"
#include "style/Resource.h"
#include "style/Theme.h"
#include "ui/controls/AutoClosePickerList.h"

namespace fennimar {

namespace {

constexpr int MIN_VALUE = 1;
constexpr int MAX_VALUE = 999;
// Goes with MAX_VALUE: three digits are just enough to type 999.
constexpr std::size_t MAX_DIGITS = 3;
constexpr std::size_t UNIT_COUNT = 7;
constexpr double VEIL_ALPHA = 0.96;

/// Both are fractions of the editor's height.
struct Slot {
    double top;
    double width;
};

constexpr Slot PROMPT{0.345, 0.871};
constexpr Slot FIELD{0.44, 0.225};
constexpr Slot PICKER{0.44, 0.184};
constexpr Slot SLIDER{0.582, 0.892};
constexpr Slot CONFIRM{0.786, 0.2};
/// The box that holds the controls, as the form's own options box holds the form's, from the prompt's top less a
/// margin to the Confirm button's bottom plus one.
constexpr Slot FRAME{0.3, 0.96};
constexpr double FRAME_MARGIN = 0.045;
constexpr Size FRAME_BORDERS{1.0 / 9, 1.0 / 9};

// The width too is a fraction of the editor's height, so the controls keep their proportions on a
// wider page.
void centreInSlot(Control& control, Slot slot, Size editor) {
    control.setWidth(slot.width * editor.height);
    place(control, {editor.width / 2, slot.top * editor.height}, Anchor::TOP);
}

} // namespace

SetChipValue::SetChipValue(Size size) {
    // The veil has to be the first child, as addFrame() counts on finding it at index 0.
    addChild(make<Quad>(Rect::ofSize(size), Colour::BLACK))->setAlpha(VEIL_ALPHA);

    _prompt = addChild(make<Label>(Theme::BLUE_LARGE_BOLD_LABEL));
    centreInSlot(*_prompt, PROMPT, size);
    addFieldAndPicker(size);

    _slider = addChild(make<Slider>());
    _slider->setRange(MIN_VALUE, MAX_VALUE);
    _slider->setStep(1);
    centreInSlot(*_slider, SLIDER, size);
    listen(*_slider, Slider::CHANGE, [this] { showValue(_slider->value()); });

    const auto confirm = addChild(make<Button>(Theme::RED_BUTTON_SMALL_LABEL, StringData::getString("CONFIRM")));
    centreInSlot(*confirm, CONFIRM, size);
    listen(*confirm, Button::TRIGGERED, &SetChipValue::confirm);
    // The frame is added last because its lower edge depends on where the Confirm button ended up.
    // At the top the margin is already in the constant: 0.345 - 0.045 = 0.3.
    addFrame(size, confirm->bounds().bottom() + FRAME_MARGIN * size.height);
}

void SetChipValue::addFrame(Size size, double bottom) {
    const double width = FRAME.width * size.height;
    const Rect area{(size.width - width) / 2, FRAME.top * size.height, width, bottom - FRAME.top * size.height};
    // Index 1 puts the frame above the veil and beneath the controls, which were added earlier.
    // Appended at the end, it would cover them.
    addChildAt(nineSlice(Kernel::texture(Resource::GFX_PRIVATE_ROOM_OPTIONS_BG), area, FRAME_BORDERS), 1);
}

/// The plain chips have no suffix, and an entry without a text would read as a fault; they go by the sign that every
/// amount of chips carries.
std::vector<std::string> SetChipValue::unitLabels() {
    // A label's position is the unit's ordinal, which confirm() hands to the button. Blank labels
    // are therefore renamed and not removed, as removal would shift the units after them.
    std::vector<std::string> labels = MoneyUtil::getShortCashExts(UNIT_COUNT);
    for (std::string& label : labels) {
        if (trim(label).empty()) label = StringData::getString("SET_CHIP_VALUE_NO_UNIT");
    }
    return labels;
}

void SetChipValue::addFieldAndPicker(Size size) {
    _field = addChild(make<TextInput>(Theme::BUTTON_HEIGHT_TEXT_INPUT));
    _field->addStyleName(Theme::BLACK_LARGE_BOLD_TEXT_INPUT);
    _field->addStyleName(Theme::NUMBER_TEXT_INPUT);
    _field->setRestriction("0-9");
    _field->setMaxChars(MAX_DIGITS);
    centreInSlot(*_field, FIELD, size);
    listen(*_field, TextInput::FOCUS_OUT, &SetChipValue::takeTypedValue);
    // Enter just gives up the focus, and FOCUS_OUT then takes the value, so typing has a single
    // way in.
    listen(*_field, TextInput::ENTER, [this] { _field->clearFocus(); });

    _unitPicker = addChild(make<AutoClosePickerList>());
    _unitPicker->dataProvider().setLabels(unitLabels());
    _unitPicker->setSize(PICKER.width * size.height, _field->height());

    // Centres the field and the picker as a pair. The field, centred on its own, moves left by
    // half the picker's width, and the picker starts at its right edge. With widths of 0.225 and
    // 0.184 the pair runs from 0.2045 left of the middle to 0.2045 right of it.
    _field->setX(_field->x() - _unitPicker->width() / 2);
    _unitPicker->setPosition(_field->bounds().right(), PICKER.top * size.height);
}

void SetChipValue::setChipValueButton(ChipValueButton& button) {
    // Held weakly, so the editor does not keep the button alive.
    _edited = &button;
    _prompt->setText(button.message());
    _unitPicker->setSelectedIndex(button.ordinalMultiplier());
    showValue(button.value());
}

void SetChipValue::showValue(double value) {
    _slider->setValue(value);
    // The text is read back from the slider and not from the argument, so the field shows the
    // number that confirm() will write.
    _field->setText(numberText(_slider->value()));
}

void SetChipValue::takeTypedValue() {
    showValue(toNumber(_field->text()));
}

void SetChipValue::confirm() {
    // Takes in digits typed while the field still has the focus, which FOCUS_OUT has not yet
    // delivered.
    takeTypedValue();
    // A negative index, as when nothing is selected, counts as the first unit. If the button is
    // gone nothing is written, and the editor closes all the same.
    if (_edited) _edited->setAmount(toInteger(_slider->value()), std::max(0, _unitPicker->selectedIndex()));
    removeFromParent();
}

} // namespace fennimar
