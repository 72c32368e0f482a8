#pragma once

#include "platform/display/Geometry.h"
#include "rewards/shop/ShopItem.h"

namespace fennimar {

class Json;

/// One package of the web server's list.
struct ChipPackageData {
    static ChipPackageData read(const Json& package);

    /// The store's own price where it has named one, and else the dollar price.
    std::string shownPrice() const;

    ShopItem item;
    std::string itemDescription;
    /// Dollars, without the sign: what it costs now, and what it did before the deal.
    std::string price;
    std::string presalePrice;
    /// The text that flashes in its row.
    std::string highlight;
    Rgb highlightColour = 0;
};

} // namespace fennimar
