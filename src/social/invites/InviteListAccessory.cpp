/*
 * Shows the badge and tick box at the end of a buddy's row and writes the player's ticks back to
 * the buddy. An accessory is taken from a pool and can serve one buddy after another, so the box
 * only mirrors the flag in the buddy's data: update reads it and onTick writes it.
 */
#include "social/invites/InviteListAccessory.h"

#include "platform/display/Image.h"
#include "platform/display/Layout.h"
#include "shell/Kernel.h"
#include "social/invites/InviteData.h"
#include "style/Resource.h"
#include "style/Theme.h"
#include "ui/controls/FallbackDefaultListItemRenderer.h"
#include "ui/lists/AccessoryPool.h"

namespace fennimar {

namespace {

constexpr double BADGE_HEIGHT = 0.105;
constexpr double GAP = 0.069;

} // namespace

Ref<ItemRenderer> InviteListAccessory::itemRendererFactory() {
    auto row = make<FallbackDefaultListItemRenderer>(Theme::INVITE_LIST_DEFAULT_LIST_ITEM_RENDERER);
    row->setAccessoryFunction([](InviteData& buddy) {
        auto accessory = AccessoryPool<InviteListAccessory>::take();
        accessory->update(buddy);
        return accessory;
    });
    return row;
}

InviteListAccessory::InviteListAccessory()
    : _badge(addChild(Kernel::image(Resource::GFX_DAILY_BONUS_ELITE_BONUS_ELITE_BADGE))),
      _tick(addChild(make<ToggleButton>())) {
    fitHeight(*_badge, BADGE_HEIGHT * Kernel::stageHeight);
    // The box keeps its distance even where the badge is hidden, so the boxes line up from row to
    // row.
    place(*_tick, {_badge->width() + GAP * Kernel::stageHeight, _badge->height() / 2}, Anchor::LEFT);
    listen(*_tick, Control::CHANGE, &InviteListAccessory::onTick);
}

void InviteListAccessory::update(InviteData& buddy) {
    // Set before the tick box, so that a change event from setSelected is compared with the new
    // buddy, found equal and dropped, instead of altering the previous one.
    _buddy = &buddy;
    _badge->setVisible(buddy.isElite);
    _tick->setSelected(buddy.selected);
}

void InviteListAccessory::onTick() {
    if (!_buddy || _buddy->selected == _tick->isSelected()) return;
    _buddy->selected = _tick->isSelected();
    bubble(Control::CHANGE);
}

} // namespace fennimar
