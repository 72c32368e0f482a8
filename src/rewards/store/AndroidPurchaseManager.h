#pragma once

#include "rewards/store/PurchaseManager.h"

namespace fennimar {

/// Purchases on Android, whose store lists the unfinished ones when it is asked.
class AndroidPurchaseManager : public PurchaseManager {
protected:
    void doRestorePurchases() override;
    std::string platformName() const override { return "play"; }
    void finishPurchase(const std::string& productId, const std::string& receipt, const std::string& answer) override;
};

} // namespace fennimar
