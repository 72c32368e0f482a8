#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/kit/lists/ListItem.h"

namespace fennimar {

/// What happened to a collection, and to which item where it concerns only one.
struct ListChange {
    enum class Kind { REPLACED, ADDED, REMOVED, SORTED, UPDATED, ALL_UPDATED };

    Kind kind;
    int index = -1;
};

/// The items of a list, in order. It tells the list of every change, so that only what changed is drawn again.
class ListCollection : public Object {
public:
    using Items = std::vector<Ref<ListItem>>;
    using Less = std::function<bool(ListItem&, ListItem&)>;

    static constexpr Event<ListChange> CHANGE{"change"};

    int size() const;
    bool isEmpty() const { return _items.empty(); }
    /// -1 when the item is not there.
    int indexOf(const ListItem* item) const;

    /// Null when there is no such item or it is no `T`.
    template <class T = ListItem>
    T* at(int index) const {
        return index >= 0 && index < size() ? as<T>(_items[static_cast<std::size_t>(index)]) : nullptr;
    }

    /// The items that are a `T`; the collection may be changed while they are walked.
    template <class T = ListItem>
    std::vector<Ref<T>> items() const {
        std::vector<Ref<T>> found;
        for (const auto& item : _items) {
            if (T* typed = as<T>(item)) found.emplace_back(typed);
        }
        return found;
    }

    void setItems(Items items);
    template <class T>
    void setItems(const std::vector<Ref<T>>& items) {
        setItems(Items(items.begin(), items.end()));
    }
    /// Replaces the items by plain ones with these labels.
    void setLabels(const std::vector<std::string>& labels);
    void clear() { setItems({}); }

    void add(Ref<ListItem> item);
    void remove(const ListItem& item);
    /// Items that compare equal keep their order.
    void sort(const Less& less);

    /// Has the item's row drawn again after the item was changed in place.
    void updateItemAt(int index);
    void updateItem(const ListItem& item) { updateItemAt(indexOf(&item)); }
    void updateAll();

protected:
    void onDispose() override;

private:
    Items _items;
};

} // namespace fennimar
