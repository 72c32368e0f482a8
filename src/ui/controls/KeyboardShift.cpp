/*
 * Moves the stage's view offset while a text area has the on-screen keyboard. The field's two
 * keyboard events drive it, and visibility doubles as the record that the view is shifted. Except
 * on Android nothing is listened to, so the quad stays hidden and does nothing.
 */
#include "ui/controls/KeyboardShift.h"

#include "platform/display/Layout.h"
#include "platform/display/Stage.h"
#include "platform/kit/text/TextArea.h"
#include "platform/kit/text/TextFocus.h"
#include "platform/motion/Clock.h"
#include "shell/DeviceUtil.h"
#include "shell/Kernel.h"

namespace fennimar {

namespace {

/// Of the stage's height: what stays in view above the field.
constexpr double HEADROOM = 0.09;
constexpr double SLIDE_SECONDS = 0.3;

void slideViewTo(double pixels) {
    clock().removeTweens(stage());
    clock().tween(stage(), SLIDE_SECONDS).to(VIEW_OFFSET, pixels);
}

} // namespace

KeyboardShift::KeyboardShift(TextArea& field) : Quad(1, 1), _field(&field) {
    setAlpha(0);
    setVisible(false);
    if (!DeviceUtil::Instance().isAndroid()) return;
    listen(field, SoftKeyboard::ACTIVATING, &KeyboardShift::slideUp);
    listen(field, SoftKeyboard::DEACTIVATE, &KeyboardShift::slideBack);
}

void KeyboardShift::slideUp() {
    // On a stage 1000 high, a field whose top is at 600 gives 600 - 90 = 510.
    const double shift = _field->stageBounds().y - HEADROOM * Kernel::stageHeight;
    const Point corner = parent()->globalToLocal({});
    // The extra height keeps the bottom of the screen covered once the view has moved up.
    stretchOver(*this, {corner.x, corner.y, Kernel::stageWidth, Kernel::stageHeight + shift});
    setVisible(true);
    slideViewTo(-shift * Kernel::asf);
}

void KeyboardShift::slideBack() {
    if (!isVisible()) return;
    setVisible(false);
    slideViewTo(0);
}

void KeyboardShift::onDispose() {
    // Sliding back needs both the stage and the clock, which may already be gone.
    if (Stage::instanceExists() && Clock::instanceExists()) slideBack();
    Quad::onDispose();
}

} // namespace fennimar
