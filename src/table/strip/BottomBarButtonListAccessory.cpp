/*
 * Shows the button that belongs to the list item, rather than one of its own, and gives it up when
 * the row is removed, so that the pooled row can take another item's button next.
 */
#include "table/strip/BottomBarButtonListAccessory.h"

#include "style/Theme.h"
#include "table/strip/BottomBarButtonData.h"
#include "ui/lists/PooledRow.h"

namespace fennimar {

Ref<ItemRenderer> BottomBarButtonListAccessory::itemRendererFactory() {
    return makePooledRow<BottomBarButtonListAccessory, BottomBarButtonData>(
        Theme::BOTTOM_BAR_BUTTON_LIST_ITEM_RENDERER);
}

BottomBarButtonListAccessory::BottomBarButtonListAccessory() {
    listen(*this, REMOVED, &Sprite::removeChildren);
}

void BottomBarButtonListAccessory::update(const BottomBarButtonData& item) {
    addChild(item.button());
}

} // namespace fennimar
