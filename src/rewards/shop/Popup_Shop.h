#pragma once

#include "rewards/shop/ShopData.h"
#include "shell/popups/YoltBasePopup.h"

namespace fennimar {

class DealoftheWeek;
class EliteDeal;

/// The shop: VIP membership and the deal on the left, and tabs of chip and bullion packages.
class Popup_Shop : public YoltBasePopup {
public:
    /// For `setInitialTab`.
    enum Tab { CHIPS, BULLION };

    /// What the left column leaves for the tabs and their pages.
    static Rect SHOP_TITLE_AREA();
    static Rect SHOP_CONTENT_AREA();

    /// `paymentSuccessCallback` runs after each purchase, once the player has closed its message.
    explicit Popup_Shop(Callback<> paymentSuccessCallback = nullptr);

protected:
    void init() override;
    void updateContentArea() override {}

private:
    void onShopData(bool success);
    void onChipsSelected();
    void onBullionSelected();
    void offerFirstOf(const ChipPackageDataContainer& deals);

    HeldCallback<> _paymentSuccessCallback;
    Ref<EliteDeal> _eliteDeal;
    Ref<DealoftheWeek> _weeklyDeal;
};

} // namespace fennimar
