#pragma once

#include "shell/Kernel.h"

/// What every view at the table may ask about it.
namespace fennimar {

class Room;

/// The felt in its own coordinates.
inline Rect feltArea() {
    return {0, 0, Kernel::referenceScreenWidth, Kernel::contentArea.height};
}

/// That fraction of the felt's height, by which nearly everything on the table is measured.
inline double ofFeltHeight(double fraction) {
    return fraction * Kernel::contentArea.height;
}

/// The room of the table on screen; null outside the game room.
Room* shownTableRoom();

} // namespace fennimar
