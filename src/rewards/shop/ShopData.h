#pragma once

#include <vector>

#include "rewards/shop/ChipPackageData.h"

namespace fennimar {

using ChipPackageDataContainer = std::vector<ChipPackageData>;

/// The shop's catalogue: what VIP membership brings, and the packages on sale, each kind in the server's order.
struct ShopData {
    /// Takes in a package list. The benefits, or the packages, stay as they are when it has none. Returns the product
    /// ids of the packages that it took.
    std::vector<std::string> update(const Json& answer);

    std::vector<std::string> eliteBenefits;
    ChipPackageDataContainer eliteSubscriptionPackages;
    ChipPackageDataContainer chipPackages;
    ChipPackageDataContainer bullionPackages;
    ChipPackageDataContainer bigDealChipPackages;
    ChipPackageDataContainer bigDealBullionPackages;
};

} // namespace fennimar
