/*
 * Lays an invisible button over the whole stage, beneath whatever a subclass adds afterwards, and
 * closes the popup when a tap reaches that button.
 */
#include "shell/popups/BaseSlideoutPopup.h"

#include "platform/display/Layout.h"
#include "platform/kit/Button.h"
#include "shell/Kernel.h"

namespace fennimar {

void BaseSlideoutPopup::init() {
    _closeArea = addChild(make<Button>());
    _closeArea->setSkin(invisibleQuad(Kernel::stageArea()));
    _closeArea->setSize(Kernel::stageWidth, Kernel::stageHeight);
    listen(*_closeArea, Button::TRIGGERED, &BaseSlideoutPopup::onCloseTriggered);
}

void BaseSlideoutPopup::onCloseTriggered() {
    close();
}

} // namespace fennimar
