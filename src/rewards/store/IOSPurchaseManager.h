#pragma once

#include "rewards/store/PurchaseManager.h"

namespace fennimar {

/// Purchases on iOS, whose store cannot be asked for the unfinished ones: it announces them, and they are kept here.
class IOSPurchaseManager : public PurchaseManager {
public:
    void init(const std::string& googlePlayKey, bool debug) override;

protected:
    void doRestorePurchases() override { restore(_unfinished); }
    std::string platformName() const override { return "ios"; }
    void finishPurchase(const std::string& productId, const std::string& receipt, const std::string& answer) override;

private:
    void collectTransaction(const std::string& text);

    Json::Array _unfinished;
};

} // namespace fennimar
