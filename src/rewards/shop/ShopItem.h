#pragma once

#include <string>

namespace fennimar {

/// The values are those of the web server's package list.
enum class PackageType {
    TYPE_CHIPS,
    TYPE_CHIPS_ELITE,
    TYPE_PROMO,
    TYPE_ELITE_DAY_PASS,
    TYPE_TOURNAMENT_BUYIN,
    TYPE_ELITE_SUBSCRIPTION,
    TYPE_BIG_DEAL_CHIPS,
    TYPE_BULLION,
    TYPE_BIG_DEAL_BULLION,
};

/// A product of the store, and what the player gets for it.
struct ShopItem {
    bool isChips() const;
    bool isBullion() const;
    double totalQuantity() const { return quantity + bonusTopUp; }

    /// The "+ FREE ..." lines that advertise its extras.
    std::string bonusItemsString() const;
    /// What the player is told once it has been bought.
    std::string successMessage() const;

    /// The store's product id.
    std::string mobileId;
    PackageType type = PackageType::TYPE_CHIPS;
    /// Both in chips or both in bullion, by the type.
    double quantity = 0;
    double bonusTopUp = 0;
    double bonusBullion = 0;
    /// Months and days of VIP.
    int includeElite = 0;
    int includeDayPass = 0;
};

} // namespace fennimar
