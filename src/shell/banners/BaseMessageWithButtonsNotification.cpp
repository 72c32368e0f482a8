/*
 * Adds a row of buttons to a message banner and shrinks the message to the space left of them.
 * Buttons given to the constructor and those that a subclass adds later take the same path, so the
 * layout is worked out again after each batch.
 */
#include "shell/banners/BaseMessageWithButtonsNotification.h"

#include "platform/display/Layout.h"
#include "platform/kit/Button.h"
#include "platform/kit/LayoutGroup.h"
#include "style/StyleNames.h"
#include "ui/controls/FallbackLabel.h"

namespace fennimar {

BaseMessageWithButtonsNotification::BaseMessageWithButtonsNotification(const std::string& message,
                                                                       const std::vector<ButtonData>& buttons,
                                                                       bool showClose)
    : BaseMessageNotification(message, showClose) {
    _buttonContainer = addChild(make<LayoutGroup>(StyleNames::NOTIFICATION_BUTTON_LAYOUT_GROUP));
    _buttonContainer->setHeight(_contentArea.height);
    addButtons(buttons);
}

void BaseMessageWithButtonsNotification::addButtons(const std::vector<ButtonData>& buttons) {
    for (const ButtonData& data : buttons) _buttons.push_back(_buttonContainer->addChild(makeButton(data)));
    // The container is placed after it has been filled, because its left edge depends on the
    // buttons' total width. With that edge at 700 and the message at 0, the text gets 700 units.
    placeIn(*_buttonContainer, _contentArea, Anchor::TOP_RIGHT);
    _message->setWidth(_buttonContainer->x() - _message->x());
}

Ref<Button> BaseMessageWithButtonsNotification::makeButton(const ButtonData& data) {
    const auto button = make<Button>(StyleNames::NOTIFICATION_ACTION_BUTTON, data.label);
    for (const std::string_view name : data.styleNames) button->addStyleName(name);
    button->setName(data.name);
    // The handler is copied into the listener, as the caller's data need not outlive this call.
    listen(*button, Button::TRIGGERED, [this, handler = data.triggeredHandler] { handler ? handler() : animateOff(); });
    return button;
}

Button* BaseMessageWithButtonsNotification::getButtonByName(std::string_view name) const {
    // Buttons may be unnamed, so an empty name is not looked up.
    return name.empty() ? nullptr : as<Button>(_buttonContainer->childNamed(name));
}

} // namespace fennimar
