#pragma once

#include <string_view>

#include "platform/kit/lists/ItemRenderer.h"
#include "ui/lists/AccessoryPool.h"

namespace fennimar {

/// A row that is nothing but a pooled accessory showing a `Record`. Any other item leaves it empty.
template <class Accessory, class Record>
Ref<ItemRenderer> makePooledRow(std::string_view styleName) {
    auto row = make<ItemRenderer>(styleName);
    row->setHasLabel(false);
    row->setAccessoryFunction(AccessoryPool<Accessory>::template takeFor<Record>);
    return row;
}

} // namespace fennimar
