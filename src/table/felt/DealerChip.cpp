/*
 * Turns a display position into a point on the felt and hands it to the marker, which also takes
 * care of hiding the chip.
 */
#include "table/felt/DealerChip.h"

#include <array>

#include "platform/core/Numbers.h"
#include "style/Resource.h"
#include "table/ShownTable.h"
#include "ui/ViewParts.h"

namespace fennimar {

namespace {

constexpr double HEIGHT = 0.045;

/// Places on the felt, by display position.
constexpr std::array<Anchor, 9> CHIP_POSTIONS{{
    {0.6684, 0.3789},
    {0.7562, 0.381},
    {0.7855, 0.477},
    {0.7709, 0.5634},
    {0.4183, 0.574},
    {0.2291, 0.5634},
    {0.2145, 0.477},
    {0.2438, 0.381},
    {0.3316, 0.3789},
}};

} // namespace

DealerChip::DealerChip() : TableMarker(Resource::GFX_TABLE_DEALER_CHIP, ofFeltHeight(HEIGHT), Anchor::CENTRE) {}

void DealerChip::setSeatIndex(int index, bool animate) {
    if (!isIndexOf(index, CHIP_POSTIONS)) return mark(std::nullopt, animate);
    // The table holds fractions of the felt: on one of 1000 by 500, position 4 lies 418.3 across
    // and 287 down.
    mark(feltArea().at(CHIP_POSTIONS[index]), animate);
}

} // namespace fennimar
