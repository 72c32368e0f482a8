/*
 * Adds an item's extra to an ordinary row in three steps. commitItem() takes the extra from the
 * item and keeps it as a weak reference, measureContent() reserves room for it, and
 * layoutContent() places it above or below the other parts. Since the row does not own the extra,
 * the later steps check that it is still there before they use it.
 */
#include "ui/lists/ListItemRendererWithExtra.h"

#include <algorithm>

#include "ui/lists/ItemWithExtra.h"

namespace fennimar {

void ListItemRendererWithExtra::setWidth(double width) {
    // Only a changed width goes on to the extra, so commitItem() has to size an extra that arrives
    // later.
    if (explicitWidth() == width) return;
    FallbackDefaultListItemRenderer::setWidth(width);
    if (ifStillHere(_extra)) _extra->setWidth(width);
}

void ListItemRendererWithExtra::commitItem() {
    FallbackDefaultListItemRenderer::commitItem();
    const auto* record = item<ItemWithExtra>();
    DisplayObject* extra = record ? record->extra() : nullptr;
    if (extra && explicitWidth()) extra->setWidth(width());
    borrow(_extra, extra);
}

Size ListItemRendererWithExtra::measureContent(Size room) {
    const Size parts = FallbackDefaultListItemRenderer::measureContent(room);
    if (!ifStillHere(_extra)) return parts;
    // Validated first, so that the size read next is up to date.
    _extra->validate();
    const Size extra = _extra->size();

    using enum ExtraPosition;
    const bool beside = extraPosition() == LEFT || extraPosition() == RIGHT;
    const bool stacked = extraPosition() == TOP || extraPosition() == BOTTOM;
    // With parts of 200 by 40, an extra of 200 by 60 and both gaps 10, BOTTOM gives 200 by 110 and
    // LEFT gives 410 by 60. MANUAL takes the larger of each side.
    return {beside ? parts.width + gap() + extra.width : std::max(parts.width, extra.width),
            stacked ? parts.height + extraGap() + extra.height : std::max(parts.height, extra.height)};
}

void ListItemRendererWithExtra::layoutContent(const Rect& area) {
    // The columns share one line, so a text in the device font is not shifted as the base class would shift it.
    ItemRenderer::layoutContent(area); // NOLINT(bugprone-parent-virtual-call)
    if (!ifStillHere(_extra)) return;
    if (extraPosition() == ExtraPosition::TOP) layoutAbove(*_extra);
    if (extraPosition() == ExtraPosition::BOTTOM) layoutBelow(*_extra);
}

void ListItemRendererWithExtra::layoutAbove(DisplayObject& extra) {
    extra.setPosition(padding().left, extraGap());
    // Only y changes, so the columns keep the x that the base layout gave them.
    for (const auto& [part, offset] : shownParts())
        part->setY(extraGap() + extra.height() + padding().bottom + offset.y);
}

void ListItemRendererWithExtra::layoutBelow(DisplayObject& extra) {
    // In a table row the accessory holds the other columns, so it sets the line and the extra follows the label.
    const bool isTableRow = layoutOrder() == LayoutOrder::LABEL_ICON_ACCESSORY && shownAccessory() && shownLabel();
    double lineHeight = 0;
    for (const auto& [part, offset] : shownParts()) lineHeight = std::max(lineHeight, part->height());
    if (isTableRow) lineHeight = shownAccessory()->height();

    for (const auto& [part, offset] : shownParts()) {
        part->setY(padding().top + (lineHeight - part->height()) / 2 + offset.y);
    }
    // The label is centred in the line: at heights 40 and 20 it ends at (40 + 20) / 2 = 30.
    const double bottom = isTableRow ? (lineHeight + shownLabel()->height()) / 2 : lineHeight;
    extra.setPosition(padding().left, padding().top + bottom + padding().bottom);
}

std::vector<std::pair<DisplayObject*, Point>> ListItemRendererWithExtra::shownParts() {
    std::vector<std::pair<DisplayObject*, Point>> parts{
        {shownLabel(), labelOffset()}, {shownIcon(), iconOffset()}, {shownAccessory(), accessoryOffset()}};
    // Absent parts are dropped here, so callers may dereference each pointer.
    std::erase_if(parts, [](const auto& part) { return !part.first; });
    return parts;
}

} // namespace fennimar
