/*
 * Shows one message in a popup's content area, keeping the text apart from its label so that it
 * can be set before or after `init`.
 */
#include "shell/popups/BaseMessagePopup.h"

#include "platform/display/Layout.h"
#include "shell/Kernel.h"
#include "ui/controls/FallbackLabel.h"

namespace fennimar {

namespace {

constexpr double MESSAGE_MARGIN = 0.08;

} // namespace

BaseMessagePopup::BaseMessagePopup(std::optional<std::string> title, std::string message)
    : _message(std::move(message)) {
    setTitle(std::move(title));
}

void BaseMessagePopup::setMessage(std::string message) {
    _message = std::move(message);
    if (_messageLabel) _messageLabel->setText(_message);
}

void BaseMessagePopup::init() {
    // The base makes `_content`, which `createMessage` adds the label to.
    YoltBasePopup::init();
    createMessage();
}

void BaseMessagePopup::createMessage() {
    _messageLabel = _content->addChild(make<FallbackLabel>());
    _messageLabel->setText(_message);
    // The side margins follow the stage's height, not its width: a height of 1000 gives 80 on
    // either side.
    stretchOver(*_messageLabel, contentBounds().inset(MESSAGE_MARGIN * Kernel::stageHeight, 0));
}

} // namespace fennimar
