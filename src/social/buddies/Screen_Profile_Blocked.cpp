/*
 * Lays out the Blocked tab as a heading band above a list, and fills the list from `BlockHelper`'s
 * muted users. Each user becomes a `BlockedData` record, whose row gets its switches from
 * `BlockedListAccessory`. The switches change the record themselves; this screen only steps in
 * when the last setting is cleared, and then drops the row.
 */
#include "social/buddies/Screen_Profile_Blocked.h"

#include "platform/core/Numbers.h"
#include "platform/display/Layout.h"
#include "platform/kit/Label.h"
#include "shell/Kernel.h"
#include "shell/text/StringData.h"
#include "social/buddies/BlockedData.h"
#include "social/buddies/BlockedListAccessory.h"
#include "style/Theme.h"
#include "ui/lists/AccessoryPool.h"
#include "ui/lists/List.h"

namespace fennimar {

namespace {

using Switches = BlockedListAccessory;

constexpr int POOL_SIZE = 8;

// Of the tab's height.
constexpr double HEADER_HEIGHT = 0.166;
constexpr double HEAD_ICON_HEIGHT = 0.085;

} // namespace

void Screen_Profile_Blocked::initialize() {
    const Rect band{0, 0, width(), HEADER_HEIGHT * height()};
    addHeader(band);
    addList({0, band.bottom(), width(), height() - band.height});

    BlockHelper& mutes = BlockHelper::Instance();
    // Rows are shown at once from what is known so far. If the mutes are not ready yet,
    // `INITIALISED` calls `showRows` again, which replaces the whole list.
    if (!mutes.isInitialised()) listen(mutes, BlockHelper::INITIALISED, &Screen_Profile_Blocked::showRows);
    showRows();
}

void Screen_Profile_Blocked::addHeader(const Rect& band) {
    // The headings take their left edge and width from the same functions as the switches, so a
    // change to the column sizes moves both.
    const auto head = [&](int column) {
        return Rect{Switches::columnLeft(column), band.y, Switches::columnWidth(), band.height};
    };

    addChild(nineSlice(Kernel::texture(Resource::GFX_PROFILE_BLOCK_HEADER_BG), band));
    for (int column = 0; column < countOf(Switches::COLUMNS); ++column) {
        const auto icon = addChild(Kernel::image(Switches::COLUMNS[column].icon));
        fitHeight(*icon, HEAD_ICON_HEIGHT * height());
        centreIn(*icon, head(column));
    }
    const auto all = addChild(make<Label>(Theme::GOLD_GIANT_LABEL, StringData::getString("BLOCK_ALL")));
    centreIn(*all, head(Switches::ALL_COLUMN));
}

void Screen_Profile_Blocked::addList(const Rect& area) {
    // The pool is installed before the list gets its factory, because the rows that the factory
    // makes take their switches from it.
    AccessoryPool<Switches>::install(*this, POOL_SIZE);
    _list = addChild(make<List>(Theme::SHOP_LIST));
    _list->setItemRendererFactory(Switches::itemRendererFactory);
    _list->setSelectable(false);
    _list->setRoundVerticalScrollBarCalculation(true);
    stretchOver(*_list, area);
    // The event bubbles from the switches up to the list, so one listener here serves all rows.
    listen(*_list, Switches::UNBLOCKED, [this](const Ref<BlockedData>& row) { _list->dataProvider().remove(*row); });
}

void Screen_Profile_Blocked::showRows() {
    std::vector<Ref<BlockedData>> rows;
    for (const auto& [userId, entry] : BlockHelper::Instance().mutedUsers()) {
        rows.push_back(make<BlockedData>(userId, entry));
    }
    _list->setDataProvider(rows);
}

} // namespace fennimar
