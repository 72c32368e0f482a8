/*
 * Keeps a row of buttons in step with a list of data. `setButtons` reuses, replaces or drops
 * buttons and places them at once, while the background and dividers wait for `layout`. After
 * `setButtons`, `_buttons` and `_data` have the same length, and an index means the same button in
 * both.
 */
#include "shell/popups/ButtonPanel.h"

#include "platform/core/Numbers.h"
#include "platform/display/Layout.h"
#include "shell/Kernel.h"
#include "ui/controls/FallbackButton.h"

namespace fennimar {

namespace {

constexpr double DIVIDER_MARGIN = 0.011;

template <class T>
void disposeBeyond(std::vector<Ref<T>>& parts, std::size_t count) {
    for (; parts.size() > count; parts.pop_back()) parts.back()->dispose();
}

} // namespace

ButtonPanel::ButtonPanel(Callback<> defaultButtonFunction)
    : _defaultButtonFunction(*this, std::move(defaultButtonFunction)) {}

void ButtonPanel::setButtons(std::vector<ButtonData> buttons) {
    // A disposed panel has let go of its buttons and must not make new ones.
    if (isDisposed()) return;
    const std::vector<ButtonData> previous = std::exchange(_data, std::move(buttons));
    disposeBeyond(_buttons, _data.size());

    // A button at `i` that survived the trimming had an entry in the old data, so `previous[i]`
    // exists whenever it is read.
    for (std::size_t i = 0; i < _data.size(); ++i) {
        if (i == _buttons.size()) {
            _buttons.push_back(makeButton(i));
        } else if (previous[i].styleNames != _data[i].styleNames) {
            // What a style has set cannot be taken back.
            std::exchange(_buttons[i], makeButton(i))->dispose();
        }
        _buttons[i]->setLabel(_data[i].label);
        _buttons[i]->setName(_data[i].name);
        // A kept button may have been disabled since the last call.
        _buttons[i]->setEnabled(true);
    }
    placeButtons();
    invalidate(Invalid::DATA);
}

Ref<FallbackButton> ButtonPanel::makeButton(std::size_t index) {
    const auto button = addChild(make<FallbackButton>());
    for (const std::string_view name : _data[index].styleNames) button->addStyleName(name);
    // The handler is looked up by index at the time of the tap, so a kept button answers with its
    // newest data.
    listen(*button, Button::TRIGGERED, [this, index] {
        const Callback<>& handler = _data[index].triggeredHandler;
        handler ? handler() : _defaultButtonFunction();
    });
    return button;
}

FallbackButton* ButtonPanel::getButtonByName(std::string_view name) const {
    return name.empty() ? nullptr : as<FallbackButton>(childNamed(name));
}

FallbackButton* ButtonPanel::buttonAt(int index) const {
    return isIndexOf(index, _buttons) ? _buttons[index].get() : nullptr;
}

void ButtonPanel::setButtonDividerFactory(DividerFactory factory) {
    // Dividers from the former factory go, and the next layout makes new ones.
    if (assign(_dividerFactory, std::move(factory), Invalid::PARTS)) disposeBeyond(_dividers, 0);
}

void ButtonPanel::layout() {
    if (isEmpty()) {
        _background.hide();
    } else {
        _background.fill(localBounds());
    }
    // Buttons come before dividers, because each divider takes its place from a button's x.
    placeButtons();
    for (const auto& button : _buttons) button->validate();
    placeDividers();
}

// In a panel 600 wide with three buttons, one of them fixed at 100, the other two get (600 - 100)
// / 2 = 250 each.
double ButtonPanel::sharedWidth() const {
    double room = width();
    int sharers = 0;
    for (const ButtonData& data : _data) {
        room -= data.width.value_or(0);
        if (!data.width) ++sharers;
    }
    return sharers > 0 ? room / sharers : 0;
}

// With widths of 100, 250 and 250 the buttons start at 0, 100 and 350.
void ButtonPanel::placeButtons() {
    const double share = sharedWidth();
    double left = 0;
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        const double buttonWidth = _data[i].width.value_or(share);
        _buttons[i]->setX(left);
        _buttons[i]->setSize(buttonWidth, height());
        left += buttonWidth;
    }
}

void ButtonPanel::placeDividers() {
    // One fewer than the buttons: three buttons get two dividers, at the x of the second and
    // third. Checking for an empty row first keeps the unsigned subtraction from wrapping round.
    const std::size_t count = _dividerFactory.value && !isEmpty() ? _buttons.size() - 1 : 0;
    disposeBeyond(_dividers, count);
    while (_dividers.size() < count) _dividers.push_back(_dividerFactory.value());

    const double margin = DIVIDER_MARGIN * Kernel::stageHeight;
    for (std::size_t i = 0; i < count; ++i) {
        DisplayObject& divider = *addChild(_dividers[i]);
        divider.setTouchable(false);
        // On a stage 1000 high the margin is 11, so a panel 79 high has dividers of 57.
        fitHeight(divider, height() - 2 * margin);
        place(divider, {_buttons[i + 1]->x(), margin}, Anchor::TOP);
    }
}

// Clearing the data also releases the handlers and whatever they hold.
void ButtonPanel::onDispose() {
    _data.clear();
    _buttons.clear();
    Control::onDispose();
}

} // namespace fennimar
