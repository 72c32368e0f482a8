/*
 * Turns fractions of the panel into a rectangle of its actual size, for derived views to lay out
 * their children.
 */
#include "table/panel/BasePlayerPanelState.h"

#include "ui/ViewParts.h"

namespace fennimar {

Rect BasePlayerPanelState::part(const Rect& fractions) const {
    return partOf(_size, fractions);
}

} // namespace fennimar
