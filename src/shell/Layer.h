#pragma once

#include "platform/display/Sprite.h"

namespace fennimar {

/// A layer of the display root whose children are all `Item`s, oldest lowest. A lookup by class also finds the classes
/// derived from it.
template <class Item>
class Layer : public Sprite {
public:
    /// Removes and disposes the item and returns it. Null, and an item that is not here, give null.
    virtual Item* pop(Item* item) = 0;
    /// The same for the newest item.
    Item* pop() { return pop(as<Item>(childAt(numChildren() - 1))); }

    template <std::derived_from<Item> T>
    void popType() {
        while (T* item = getType<T>()) pop(item);
    }

    /// The oldest of that class, or null.
    template <std::derived_from<Item> T>
    T* getType() const {
        for (const auto& child : children()) {
            if (T* item = as<T>(child)) return item;
        }
        return nullptr;
    }

    template <std::derived_from<Item> T>
    bool containsType() const {
        return getType<T>() != nullptr;
    }
};

} // namespace fennimar
