/*
 * Finds the room on screen and sets how enabled or opaque the table's controls look.
 */
#include "table/ViewParts.h"

#include "game/State_GameRoom.h"
#include "platform/motion/Clock.h"
#include "shell/StateManager.h"

namespace fennimar {

namespace {

constexpr double UNAVAILABLE_ALPHA = 0.3;

} // namespace

Room* shownTableRoom() {
    const auto* gameRoom = StateManager::Instance().currentState<State_GameRoom>();
    return gameRoom ? &gameRoom->room() : nullptr;
}

void setAvailable(Control& control, bool available) {
    control.setEnabled(available);
    control.setAlpha(available ? 1 : UNAVAILABLE_ALPHA);
}

Scheduled fadeTo(DisplayObject& object, double alpha, bool animate, double seconds, Easing easing) {
    if (animate) return clock().tween(object, seconds).to(ALPHA, alpha).ease(easing);
    object.setAlpha(alpha);
    // The jump is already done, so the caller gets an empty handle with no tween behind it.
    return {};
}

} // namespace fennimar
