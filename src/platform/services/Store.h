#pragma once

#include <string>
#include <vector>

#include "platform/core/Instances.h"

namespace fennimar {

/// The platform's in-app purchase service. A request ends in exactly one of its two notices, raised between frames.
class Store : public Single<Store> {
public:
    /// JSON: "details" maps each product id that the store knows to an object with its localised "price".
    static constexpr Event<std::string> PRODUCT_INFO_RECEIVED{"productInfoReceived"};
    static constexpr Event<std::string> PRODUCT_INFO_ERROR{"productInfoError"};
    /// The transaction: JSON with a "productId". On iOS it also comes unasked, for each unfinished purchase.
    static constexpr Event<std::string> PURCHASE_SUCCESSFUL{"purchaseSuccessful"};
    static constexpr Event<std::string> PURCHASE_ERROR{"purchaseError"};
    /// JSON: "purchases" lists the owned transactions.
    static constexpr Event<std::string> RESTORE_INFO_RECEIVED{"restoreInfoReceived"};
    static constexpr Event<std::string> RESTORE_INFO_ERROR{"restoreInfoError"};

    virtual bool isSupported() const = 0;
    virtual void initialise(const std::string& billingKey, bool debug) = 0;

    virtual void requestProductInfo(const std::vector<std::string>& productIds) = 0;
    virtual void purchase(const std::string& productId) = 0;
    virtual void listOwnedPurchases() = 0;
    /// Takes a purchase off the store's list of unfinished ones. No notice follows.
    virtual void finishPurchase(const std::string& productId, const std::string& receipt) = 0;
};

/// The one that has been made for this run, or else the absent one.
Store& store();

} // namespace fennimar
