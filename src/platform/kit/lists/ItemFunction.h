#pragma once

#include <functional>
#include <type_traits>

#include "platform/kit/lists/ListItem.h"

namespace fennimar {

/// Reads something from a list's item. It is made from a member of the record's own class, or from a function that
/// takes that class; an item of another class gives an empty result.
///
///     row.setIconSourceFunction(&GiftData::giftUrl);
///     row.setAccessoryLabelFunction([](const GiftData& gift) { return MoneyUtil::chips(gift.price); });
template <class Result>
class ItemFunction {
public:
    ItemFunction() = default;

    template <class Member, class Item>
    ItemFunction(Member Item::*member) : _read(forItems<Item>(member)) {}

    template <class Function>
    requires requires(Function function) { std::function(function); }
    ItemFunction(Function function) : _read(typed(std::function(std::move(function)))) {}

    explicit operator bool() const { return _read != nullptr; }
    Result read(ListItem* item) const { return _read && item ? _read(*item) : Result{}; }

private:
    using Read = std::function<Result(ListItem&)>;

    template <class Returned, class Item>
    static Read typed(std::function<Returned(Item&)> function) {
        return forItems<std::remove_const_t<Item>>(std::move(function));
    }

    template <class Item, class Function>
    static Read forItems(Function function) {
        return [function = std::move(function)](ListItem& item) -> Result {
            Item* record = dynamic_cast<Item*>(&item);
            if (!record) return {};
            return std::invoke(function, *record);
        };
    }

    Read _read;
};

} // namespace fennimar
