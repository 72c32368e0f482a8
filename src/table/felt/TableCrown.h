#pragma once

#include "table/felt/TableMarker.h"

namespace fennimar {

/// The crown that stands beside the table king's seat. It belongs at the felt's origin.
class TableCrown : public TableMarker {
public:
    TableCrown();

    /// As it stands on the felt.
    static Size size();

    /// Where the crown stands, in felt coordinates; none hides it.
    void setPosition(std::optional<Point> position, bool animate = true);
};

} // namespace fennimar
