#pragma once

#include <string_view>
#include <vector>

#include "shell/banners/BaseMessageNotification.h"
#include "shell/popups/ButtonData.h"

namespace fennimar {

class LayoutGroup;

/// A banner with a message and, at its right end, buttons. One without a handler slides the banner away.
class BaseMessageWithButtonsNotification : public BaseMessageNotification {
public:
    explicit BaseMessageWithButtonsNotification(const std::string& message, const std::vector<ButtonData>& buttons = {},
                                                bool showClose = true);

protected:
    /// For a subclass whose handlers are its own members, which it cannot name until this base exists.
    void addButtons(const std::vector<ButtonData>& buttons);
    /// Null when there is no such button.
    Button* getButtonByName(std::string_view name) const;

    Ref<LayoutGroup> _buttonContainer;
    std::vector<Ref<Button>> _buttons;

private:
    Ref<Button> makeButton(const ButtonData& data);
};

} // namespace fennimar
