/*
 * Builds the switches of a blocked player's row and turns taps into changes of the record and
 * calls to `BlockHelper`. `update` copies the record to the switches; `apply` goes the other way,
 * writing the record, passing on each setting and then calling `update` to show the result. The
 * static column functions give the places in the tab that the switches are meant to line up with.
 */
#include "social/buddies/BlockedListAccessory.h"

#include "platform/core/Numbers.h"
#include "platform/display/Layout.h"
#include "shell/Kernel.h"
#include "shell/popups/YoltBasePopup.h"
#include "social/buddies/BlockedData.h"
#include "style/Theme.h"
#include "ui/controls/FallbackDefaultListItemRenderer.h"
#include "ui/lists/AccessoryPool.h"

namespace fennimar {

namespace {

// Of the tab's height.
constexpr double COLUMN_WIDTH = 0.177;
constexpr double RIGHT_MARGIN = 0.05;

} // namespace

Ref<ItemRenderer> BlockedListAccessory::itemRendererFactory() {
    auto row = make<FallbackDefaultListItemRenderer>(Theme::BLOCKED_LIST_DEFAULT_LIST_ITEM_RENDERER);
    row->setAccessoryFunction([](BlockedData& item) {
        auto switches = AccessoryPool<BlockedListAccessory>::take();
        switches->update(item);
        return switches;
    });
    return row;
}

// Columns are counted back from the right margin. With four settings and the all column, column 0
// starts 5 widths before the margin and column 4 starts 1 width before it.
double BlockedListAccessory::columnLeft(int column) {
    const Rect tab = YoltBasePopup::CONTENT_AREA_NO_BUTTONS();
    return tab.width - RIGHT_MARGIN * tab.height - (ALL_COLUMN + 1 - column) * columnWidth();
}

double BlockedListAccessory::columnWidth() {
    return COLUMN_WIDTH * YoltBasePopup::CONTENT_AREA_NO_BUTTONS().height;
}

BlockedListAccessory::BlockedListAccessory() {
    setSize((ALL_COLUMN + 1) * columnWidth(), FriendData::AVATAR_SIDE * Kernel::stageHeight);

    for (int column = 0; column < countOf(COLUMNS); ++column) {
        ToggleButton& button = *_switches.emplace_back(addSwitch(column));
        // The look does not change by itself on a tap, so the value wanted is the opposite of what
        // is shown. The one-element span lets `apply` serve single switches and the all switch
        // alike.
        listen(button, Button::TRIGGERED,
               [this, column, &button] { apply(std::span(COLUMNS).subspan(column, 1), !button.isSelected()); });
    }
    _allSwitch = addSwitch(ALL_COLUMN);
    // The all switch is on only when every setting is set, so a tap on a partly blocked player
    // sets the rest, and the next tap clears them all.
    listen(*_allSwitch, Button::TRIGGERED, [this] { apply(COLUMNS, !_allSwitch->isSelected()); });
}

Ref<ToggleButton> BlockedListAccessory::addSwitch(int column) {
    auto button = addChild(make<ToggleButton>(Theme::THUMBS_UP_DOWN_TOGGLE_BUTTON));
    // Its look follows the record, so that refilling a row can never pass for a tap.
    button->setToggle(false);
    stretchOver(*button, {column * columnWidth(), 0, columnWidth(), height()});
    return button;
}

void BlockedListAccessory::update(BlockedData& item) {
    _item = &item;
    for (std::size_t column = 0; column < COLUMNS.size(); ++column) {
        _switches[column]->setSelected(item.isSet(COLUMNS[column].setting));
    }
    _allSwitch->setSelected(item.all());
}

void BlockedListAccessory::apply(std::span<const Column> columns, bool value) {
    // The row holds its record weakly. This reference keeps the record alive to the end of the
    // method, even if an `UNBLOCKED` listener removes it from the list.
    const Ref<BlockedData> item = _item.get();
    if (!item) return;

    for (const Column& column : columns) {
        item->set(column.setting, value);
        BlockHelper::Instance().itIsBlocked(column.setting, item->userId, value, true);
    }
    update(*item);
    if (item->unblocked()) bubble(UNBLOCKED, item);
}

} // namespace fennimar
