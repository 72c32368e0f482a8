/*
 * Changes the vector first and sends `CHANGE` afterwards, so listeners find the new items in
 * place. The methods that touch a single item send its index along.
 */
#include "platform/kit/lists/ListCollection.h"

#include <algorithm>

#include "platform/core/Numbers.h"

namespace fennimar {

int ListCollection::size() const {
    return countOf(_items);
}

int ListCollection::indexOf(const ListItem* item) const {
    // Compares by identity, so two items with equal labels are different, and an item held twice
    // is found at its first place.
    const auto found = std::ranges::find(_items, item, &Ref<ListItem>::get);
    return found == _items.end() ? -1 : static_cast<int>(found - _items.begin());
}

void ListCollection::setItems(Items items) {
    _items = std::move(items);
    dispatch(CHANGE, {ListChange::Kind::REPLACED});
}

void ListCollection::setLabels(const std::vector<std::string>& labels) {
    Items items;
    for (const auto& label : labels) items.push_back(make<ListItem>(label));
    setItems(std::move(items));
}

void ListCollection::add(Ref<ListItem> item) {
    _items.push_back(std::move(item));
    dispatch(CHANGE, {ListChange::Kind::ADDED, size() - 1});
}

void ListCollection::remove(const ListItem& item) {
    const int index = indexOf(&item);
    if (index < 0) return;
    _items.erase(_items.begin() + index);
    // The index is where the item was; by now its successor, if there is one, stands there. `item`
    // may no longer exist after the erase.
    dispatch(CHANGE, {ListChange::Kind::REMOVED, index});
}

void ListCollection::sort(const Less& less) {
    std::ranges::stable_sort(_items, [&](const auto& first, const auto& second) { return less(*first, *second); });
    dispatch(CHANGE, {ListChange::Kind::SORTED});
}

void ListCollection::updateItemAt(int index) {
    if (isIndexOf(index, _items)) dispatch(CHANGE, {ListChange::Kind::UPDATED, index});
}

void ListCollection::updateAll() {
    dispatch(CHANGE, {ListChange::Kind::ALL_UPDATED});
}

void ListCollection::onDispose() {
    // Sends no `CHANGE`, unlike `clear`.
    _items.clear();
}

} // namespace fennimar
