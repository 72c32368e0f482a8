/*
 * Shows a collection through a small set of reused rows. Rows in use sit in `_rows` by slot, the
 * others wait in `_idleRows`, hidden and without an item; `rowInSlot` takes from the second and
 * `releaseRowsOutside` gives back to it. A change of the collection refreshes the affected rows at
 * once, while sizes and positions wait for the next layout. The selection is held as an item, not
 * an index, so sorting or removing other items leaves it alone.
 */
#include "platform/kit/lists/ListBase.h"

#include <algorithm>

namespace fennimar {

ListBase::ListBase(std::string_view styleName) {
    setStyleName(styleName);
    listen(*_items, ListCollection::CHANGE, &ListBase::onItemsChanged);
}

void ListBase::setSelectable(bool selectable) {
    _selectable = selectable;
    if (!selectable) select(nullptr);
}

void ListBase::setItemRendererFactory(ItemRendererFactory factory) {
    // Rows in use and idle ones alike came from the former factory, so none of them can be handed
    // on.
    if (assign(_rowFactory, std::move(factory), Invalid::DATA)) discardRows();
}

void ListBase::setCustomItemRendererStyleName(std::string_view name) {
    if (assign(_rowStyleName, std::string(name), Invalid::DATA)) discardRows();
}

void ListBase::setTypicalItem(ListItem* item) {
    if (std::exchange(_typicalItem, item) == item) return;
    _typicalSize.reset();
    invalidate(Invalid::LAYOUT);
}

void ListBase::setListLayout(const ListLayout& layout) {
    // Rows may carry a width or height that the former layout set, so they go along with the
    // measurements.
    if (assign(_layout, layout, Invalid::LAYOUT)) discardRows();
}

ItemRenderer* ListBase::rowOf(int index) const {
    // Searches by item index rather than by slot, since a slot beyond either end shows an item
    // too. If two slots show the same item, the lower slot's row is found.
    const auto found = std::ranges::find(_rows, index, [](const auto& slot) { return slot.second->index(); });
    return found == _rows.end() ? nullptr : found->second.get();
}

void ListBase::select(ListItem* item) {
    if (change(_selected, item, Invalid::SELECTED)) dispatch(CHANGE);
}

void ListBase::onRowTapped(ItemRenderer& row) {
    // Holds the item itself, because listeners to `CHANGE` may replace the items and clear this
    // row before `TRIGGERED` is sent.
    const Ref<ListItem> item = row.item();
    if (_selectable) select(item == _selected && row.isToggle() ? nullptr : item.get());
    dispatch(TRIGGERED, item);
}

void ListBase::onItemsChanged(const ListChange& change) {
    using enum ListChange::Kind;
    invalidate(Invalid::DATA);
    if (change.kind == REPLACED) {
        // Borrowed parts go back at once, since whoever replaces the items may be about to dispose those.
        releaseRowsOutside(0, -1);
        forgetMeasurements();
        setScrollPosition(0);
    } else if (change.kind == SORTED) {
        _lines.forgetLengths();
    } else if (change.kind == REMOVED) {
        // Only with one column is a line's index also its item's index. With more, a removal moves
        // later items across lines.
        if (_columns == 1) _lines.erase(change.index);
        // `showItem` divides by the number of items, so no row may be left for the loop below once
        // the last item is gone.
        if (_items->isEmpty()) releaseRowsOutside(0, -1);
    }

    for (const auto& [slot, row] : _rows) {
        // An added item goes to the end and moves no other, so rows in view keep what they show.
        const bool affected = change.kind == UPDATED ? row->index() == change.index : change.kind != ADDED;
        if (affected) showItem(*row, slot);
    }
    if (change.kind == REPLACED || selectedIndex() < 0) select(nullptr);
}

void ListBase::commit() {
    Scroller::commit();
    for (const auto& [slot, row] : _rows) {
        row->setSelected(row->item() == _selected);
        row->setEnabled(isEnabled());
    }
}

// The collection must not be empty. The row is validated on every call, so the caller can read its
// size straight away.
ItemRenderer& ListBase::rowInSlot(int slot) {
    Ref<ItemRenderer>& row = _rows[slot];
    if (!row) {
        if (_idleRows.empty()) _idleRows.push_back(makeRow());
        row = _idleRows.back();
        _idleRows.pop_back();
        row->setVisible(true);
        showItem(*row, slot);
    }
    row->validate();
    return *row;
}

std::optional<int> ListBase::slotOf(const ItemRenderer& row) const {
    const auto found = std::ranges::find(_rows, &row, [](const auto& slot) { return slot.second.get(); });
    return found == _rows.end() ? std::nullopt : std::optional(found->first);
}

void ListBase::releaseRowsOutside(int firstSlot, int lastSlot) {
    std::erase_if(_rows, [&](const auto& entry) {
        const auto& [slot, row] = entry;
        // The range is inclusive, so (0, -1) holds no slot and releases every row.
        if (slot >= firstSlot && slot <= lastSlot) return false;
        row->clearItem();
        row->setVisible(false);
        _idleRows.push_back(row);
        return true;
    });
}

Size ListBase::typicalSize() {
    if (!_typicalSize) {
        // Without a typical item, or with one that is not in the collection, `indexOf` gives -1
        // and the first item stands in. The row stays in its slot until a later release.
        const ItemRenderer& row = rowInSlot(std::max(0, _items->indexOf(_typicalItem)));
        _typicalSize = Size{row.width(), row.height()};
    }
    return *_typicalSize;
}

Ref<ItemRenderer> ListBase::makeRow() {
    Ref<ItemRenderer> row = _rowFactory.value ? _rowFactory.value() : make<ItemRenderer>();
    if (!_rowStyleName.value.empty()) row->addStyleName(_rowStyleName.value);
    row->setOwner(*this);
    listen(*row, RESIZE, [this, &row = *row] {
        // Layout itself resizes rows, which must not ask for another layout; idle rows have no
        // item and do not matter.
        if (!isValidating() && row.item()) invalidate(Invalid::LAYOUT);
    });
    content().addChild(row);
    return row;
}

void ListBase::showItem(ItemRenderer& row, int slot) {
    const int count = _items->size();
    // Wraps in both directions, as `%` keeps the sign: of 5 items, slot -1 gives (-1 + 5) % 5 = 4
    // and slot 7 gives 2.
    const int index = (slot % count + count) % count;
    row.setItem(_items->at(index), index);
    row.setSelected(row.item() == _selected);
    row.setEnabled(isEnabled());
}

void ListBase::discardRows() {
    // Moves the rows in use to the idle ones first, so that the next line disposes them all.
    releaseRowsOutside(0, -1);
    for (const auto& row : std::exchange(_idleRows, {})) row->dispose();
    forgetMeasurements();
}

void ListBase::forgetMeasurements() {
    _lines.forgetLengths();
    _typicalSize.reset();
}

void ListBase::onDispose() {
    discardRows();
    _items->dispose();
    _selected = nullptr;
    _rowFactory = {};
    Scroller::onDispose();
}

} // namespace fennimar
