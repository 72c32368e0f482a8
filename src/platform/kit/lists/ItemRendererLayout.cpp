/*
 * Measuring and placing share one computation: `cluster` sizes the texts for a width and joins the
 * parts into one box, whose size is the row's content size. `layoutContent` builds the box again
 * for the final width, aligns it as a whole in the area and sets the positions. Parts placed by
 * hand stay out of the box and count from the area's corner.
 */
#include <algorithm>

#include "platform/kit/lists/ItemRenderer.h"

namespace fennimar {

namespace {

bool isBeside(IconPosition position) {
    return position == IconPosition::LEFT || position == IconPosition::RIGHT ||
           position == IconPosition::RIGHT_BASELINE;
}

} // namespace

/// Parts that stand side by side or one above the other, with their places within the box around them all.
struct ItemRenderer::Cluster {
    struct Member {
        DisplayObject* object;
        Point place;
    };

    HorizontalAlign horizontalAlign;
    VerticalAlign verticalAlign;
    Size size;
    std::vector<Member> members;

    // Puts a part against the box around all earlier ones, not against the label alone. A label of
    // 100 by 20 joined by an icon of 30 by 30 on the left with gap 10 gives a box of 140 by 30:
    // the icon stands at x 0 and the label moves to x 40. The first part has no gap.
    void join(const Side& side) {
        const Size added = side.object->size();
        const double gap = members.empty() ? 0 : side.gap;
        const bool first = side.position == IconPosition::LEFT || side.position == IconPosition::TOP;
        Size joined{std::max(size.width, added.width), std::max(size.height, added.height)};
        Point shift = alignedIn(joined, size);
        Point place = alignedIn(joined, added);
        if (isBeside(side.position)) {
            joined.width = size.width + gap + added.width;
            shift.x = first ? added.width + gap : 0;
            place.x = first ? 0 : size.width + gap;
        } else {
            joined.height = size.height + gap + added.height;
            shift.y = first ? added.height + gap : 0;
            place.y = first ? 0 : size.height + gap;
        }
        for (Member& member : members) member.place = member.place + shift;
        // The offset moves the part but not the box, so it changes neither the measured size nor
        // the places of later parts.
        members.push_back({side.object, place + side.offset});
        size = joined;
    }

    Point alignedIn(Size room, Size content) const {
        return {alignedOffset(horizontalAlign, room.width, content.width),
                alignedOffset(verticalAlign, room.height, content.height)};
    }
};

Size ItemRenderer::measure() {
    // With an item skin the size comes from content and padding alone, so a picture of another
    // size does not resize the row.
    const Size own = _itemSkin ? padded(measureContent(room())) : ToggleButton::measure();
    return {own.width, std::max(own.height, _stretchedHeight)};
}

Size ItemRenderer::measureContent(Size room) {
    return cluster(room.width).size;
}

void ItemRenderer::layoutContent(const Rect& area) {
    const Point corner{area.x, area.y};
    const Cluster parts = cluster(area.width);
    const Point origin = corner + parts.alignedIn(area.size(), parts.size);
    for (const auto& [object, place] : parts.members) object->setPosition(origin + place);
    for (const Side& side : sides()) {
        if (side.object && side.position == IconPosition::MANUAL) side.object->setPosition(corner + side.offset);
    }
}

std::array<ItemRenderer::Side, 2> ItemRenderer::sides() const {
    const Side icon{shownIcon(), iconPosition(), gap(), iconOffset()};
    const Side accessory{shownAccessory(), _accessoryPosition, accessoryGap(), _accessoryOffset};
    if (_layoutOrder == LayoutOrder::LABEL_ICON_ACCESSORY) return {icon, accessory};
    return {accessory, icon};
}

ItemRenderer::Cluster ItemRenderer::cluster(double width) {
    _iconLabel.measure({width, UNLIMITED});
    _accessoryLabel.measure({width, UNLIMITED});
    // The label gets what the parts beside it leave over. In a width of 300, an icon of 40 and an
    // accessory of 60, each with gap 10, leave it 180. Parts above, below or placed by hand take
    // nothing from it.
    double labelWidth = width;
    for (const Side& side : sides()) {
        if (!side.object) continue;
        // The widths are read next, so each part must be up to date by now.
        side.object->validate();
        if (isBeside(side.position)) labelWidth -= side.object->width() + side.gap;
    }
    labelPart().measure({labelWidth, UNLIMITED});

    Cluster parts{horizontalAlign(), verticalAlign()};
    if (shownLabel()) parts.join({shownLabel(), IconPosition::RIGHT, 0, labelOffset()});
    for (const Side& side : sides()) {
        if (side.object && side.position != IconPosition::MANUAL) parts.join(side);
    }
    return parts;
}

} // namespace fennimar
