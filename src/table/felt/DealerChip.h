#pragma once

#include "table/felt/TableMarker.h"

namespace fennimar {

/// The dealer button. It belongs at the felt's origin.
class DealerChip : public TableMarker {
public:
    DealerChip();

    /// A display position; anything else hides the chip.
    void setSeatIndex(int index, bool animate = true);
};

} // namespace fennimar
