#pragma once

#include "platform/display/Sprite.h"
#include "rewards/shop/ShopData.h"

namespace fennimar {

/// The shop's VIP panel: what membership brings, and up to three subscriptions to buy.
class EliteDeal : public Sprite {
public:
    EliteDeal(double width, double height);

    void setBenefits(const std::vector<std::string>& texts);
    void setElitePackages(const ChipPackageDataContainer& packages);

private:
    void addOffer(const ChipPackageData& package, const Rect& cell);
    void buy(const std::string& mobileId) const;

    Rect _area;
    Ref<Sprite> _benefits;
    Ref<Sprite> _offers;
    ChipPackageDataContainer _packages;
};

} // namespace fennimar
