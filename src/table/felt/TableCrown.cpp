/*
 * Hands one picture and its height to the marker base class, which does the placing, gliding and
 * fading, and passes on only points that differ from the current one.
 */
#include "table/felt/TableCrown.h"

#include "style/Resource.h"
#include "table/ShownTable.h"
#include "ui/ViewParts.h"

namespace fennimar {

namespace {

constexpr double HEIGHT = 0.0684;

} // namespace

TableCrown::TableCrown() : TableMarker(Resource::GFX_TABLE_TABLE_CROWN, ofFeltHeight(HEIGHT), Anchor::RIGHT) {}

Size TableCrown::size() {
    const Size picture = Kernel::texture(Resource::GFX_TABLE_TABLE_CROWN)->size();
    // Both sides are scaled by the same factor, so a 50 by 40 picture shown 20 high becomes 25
    // wide.
    return picture * (ofFeltHeight(HEIGHT) / picture.height);
}

void TableCrown::setPosition(std::optional<Point> position, bool animate) {
    if (position != marked()) mark(position, animate);
}

} // namespace fennimar
