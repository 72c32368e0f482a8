/*
 * Fills one shop tab with rows copied from the catalogue that ShopHelper holds, and turns a
 * selection into a purchase. The packages are read once, in initialize, so a catalogue loaded
 * later does not change the rows of a tab that is already built.
 */
#include "rewards/shop/Screen_Shop_ItemList.h"

#include "rewards/shop/ShopHelper.h"
#include "rewards/shop/ShopPackageData.h"
#include "rewards/shop/ShopPackageListAccessory.h"
#include "style/Theme.h"
#include "ui/lists/AccessoryPool.h"
#include "ui/lists/List.h"

namespace fennimar {

namespace {

constexpr int POOLED_ACCESSORIES = 10;

} // namespace

void Screen_Shop_ItemList::initialize() {
    const bool isChips = _type == Type::CHIPS;
    const ShopData& shop = ShopHelper::Instance().shopData();
    std::vector<Ref<ShopPackageData>> rows;
    for (const ChipPackageData& package : isChips ? shop.chipPackages : shop.bullionPackages) {
        rows.push_back(make<ShopPackageData>(package));
    }

    AccessoryPool<ShopPackageListAccessory>::install(*this, POOLED_ACCESSORIES);
    _list = addChild(make<List>(Theme::SHOP_LIST));
    _list->setSize(size());
    _list->setItemRendererFactory(isChips ? ShopPackageListAccessory::chipPackageItemRendererFactory
                                          : ShopPackageListAccessory::bullionPackageItemRendererFactory);
    _list->setDataProvider(rows);
    listen(*_list, List::CHANGE, &Screen_Shop_ItemList::buySelected);
}

void Screen_Shop_ItemList::buySelected() {
    const auto* row = _list->selectedItem<ShopPackageData>();
    if (!row) return;
    // With the selection cleared, a second tap on the same row counts as a change again. Should
    // clearing raise CHANGE itself, the null check above ends that call.
    _list->setSelectedIndex(-1);
    ShopHelper::Instance().purchaseItem(row->package.item);
}

} // namespace fennimar
