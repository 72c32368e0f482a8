#pragma once

#include "platform/core/Instances.h"
#include "platform/core/Json.h"
#include "rewards/shop/ShopData.h"

namespace fennimar {

/// Keeps the shop's catalogue for the run, and leads the player through a purchase.
class ShopHelper : public Single<ShopHelper> {
public:
    /// The player has closed the message about a successful purchase.
    static constexpr Event<> PURCHASE_SUCCESS{"onPurchaseSuccess"};

    ShopHelper();

    /// Tells whether the catalogue and its prices are up to date. While one load runs, a second fails at once.
    void loadShopData(Callback<bool> callback);
    const ShopData& shopData() const { return _shopData; }
    std::string getPriceFromIapId(const std::string& iapId, const std::string& fallbackPrice) const;

    /// `callback` is told how it went when the player closes the message that says so.
    void purchaseItem(const ShopItem& item, Callback<bool> callback = nullptr);

    /// Delivers whatever was paid for but never credited. The player hears of it only if there was something.
    void restoreUnfinishedPurchases();
    /// The same at the player's request, which only Android offers.
    void restorePurchases();

private:
    void onPackageList(const Json& answer);
    void endLoad(bool success);
    void showSuccess(const ShopItem& item, const Callback<bool>& callback);

    bool _loading = false;
    HeldCallback<bool> _callback{*this};
    ShopData _shopData;
    /// The store's prices by product id, and the fingerprint of the ids that they were asked for.
    Json _mobilePackages;
    std::string _pricedIds;
};

} // namespace fennimar
