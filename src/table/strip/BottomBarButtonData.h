#pragma once

#include "platform/kit/Button.h"
#include "platform/kit/lists/ListItem.h"

namespace fennimar {

/// One square button of the strip. It keeps the button, and so its state, while no row shows it.
class BottomBarButtonData : public ListItem {
public:
    BottomBarButtonData(double size, Ref<Button> button, Callback<> callback) : _button(std::move(button)) {
        _button->setSize(size, size);
        listen(*_button, Button::TRIGGERED, std::move(callback));
    }

    Button& button() const { return *_button; }

private:
    Ref<Button> _button;
};

} // namespace fennimar
