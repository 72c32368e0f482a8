#pragma once

#include "platform/kit/lists/ListItem.h"
#include "rewards/shop/ChipPackageData.h"

namespace fennimar {

/// A row of the chip or the bullion list.
struct ShopPackageData : ListItem {
    explicit ShopPackageData(ChipPackageData listed) : package(std::move(listed)) {}

    std::string label() const override;

    const ChipPackageData package;
};

} // namespace fennimar
