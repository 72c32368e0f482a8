/*
 * Turns the web server's package list into the shop's catalogue. ShopData::update reads the
 * benefits first, then empties the shelves and sorts the packages that can be sold onto them by
 * type.
 */
#include "rewards/shop/ShopData.h"

#include "platform/core/Text.h"
#include "rewards/WebAnswer.h"
#include "shell/util/ObjectUtil.h"

namespace fennimar {

namespace {

std::vector<std::string> readBenefits(const Json& options) {
    std::vector<std::string> benefits;
    for (const auto& [name, value] : ObjectUtil::getSortedPairs(options)) {
        // With "benefit_2" set to "Free gifts", the result gets "FREE GIFTS"; a name such as
        // "benefit_2Image" is passed over.
        const bool isBenefit = name.starts_with("benefit_") && !contains(name, "Image");
        if (isBenefit && !value.text().empty()) benefits.push_back(toUpper(value.text()));
    }
    return benefits;
}

/// Null for the kinds that this shop does not sell.
ChipPackageDataContainer* shelfFor(ShopData& shop, PackageType type) {
    using enum PackageType;
    switch (type) {
        case TYPE_CHIPS:
        case TYPE_CHIPS_ELITE: return &shop.chipPackages;
        case TYPE_ELITE_SUBSCRIPTION: return &shop.eliteSubscriptionPackages;
        case TYPE_BIG_DEAL_CHIPS: return &shop.bigDealChipPackages;
        case TYPE_BULLION: return &shop.bullionPackages;
        case TYPE_BIG_DEAL_BULLION: return &shop.bigDealBullionPackages;
        default: return nullptr;
    }
}

} // namespace

std::vector<std::string> ShopData::update(const Json& answer) {
    if (answer.has("options")) eliteBenefits = readBenefits(answer["options"]);
    const Json::Array& listed = answer["packages"].items();
    // Returns before the reset below, so the old packages survive an empty list, though new
    // benefits have already been taken in.
    if (listed.empty()) return {};

    *this = {.eliteBenefits = std::move(eliteBenefits)};
    std::vector<std::string> mobileIds;
    for (const Json& entry : listed) {
        ChipPackageData package = ChipPackageData::read(entry);
        ChipPackageDataContainer* shelf = shelfFor(*this, package.item.type);
        if (!shelf || !WebAnswer::isTrue(entry["visible"]) || package.item.mobileId.empty()) continue;
        // The id is copied before the package is moved onto its shelf.
        mobileIds.push_back(package.item.mobileId);
        shelf->push_back(std::move(package));
    }
    return mobileIds;
}

} // namespace fennimar
