/*
 * Loads the catalogue in two steps and guides a purchase from the wait message to the closing one.
 * loadShopData asks the web server for packages, onPackageList then asks the store for their
 * prices if the set of product ids has changed, and endLoad answers the caller. purchaseItem hands
 * the product to PurchaseManager and shows success or failure; the caller hears the outcome when
 * that message closes.
 */
#include "rewards/shop/ShopHelper.h"

#include "rewards/WebAnswer.h"
#include "rewards/store/PurchaseManager.h"
#include "session/ServerConnection.h"
#include "session/UserData.h"
#include "shell/DeviceUtil.h"
#include "shell/popups/PopupManager.h"
#include "shell/popups/standard/Popup_BasicError.h"
#include "shell/text/StringData.h"
#include "shell/util/ArrayUtil.h"
#include "shell/util/ObjectUtil.h"

namespace fennimar {

namespace {

void tell(std::string_view titleId, std::string message, Callback<> onClose = nullptr) {
    PopupManager::Instance().push(
        make<Popup_BasicError>(StringData::getString(titleId), std::move(message), std::move(onClose)));
}

// The caller gets only a weak reference, so it does not keep the popup alive after the
// PopupManager has let go of it.
Weak<BasePopup> showWaitMessage() {
    const auto wait = make<BaseMessagePopup>(StringData::getString("PURCHASING_CONTACTING_APP_STORE_TITLE"),
                                             StringData::getString("PURCHASING_CONTACTING_APP_STORE_MESSAGE"));
    wait->setShowClose(false);
    PopupManager::Instance().push(wait);
    return wait;
}

void showFailure(const Callback<bool>& callback) {
    tell("PURCHASING_PAYMENT_FAILED_TITLE", StringData::getString("PURCHASING_PAYMENT_FAILED_MESSAGE"),
         [callback] { callback(false); });
}

void showRestored(const Json& payment) {
    if (!WebAnswer::isTrue(payment["payment_id"])) return;
    tell("PURCHASING_PURCHASE_RESTORED_TITLE",
         StringData::getString("PURCHASING_PURCHASE_RESTORED_MESSAGE", payment["payment_id"].text()));
}

} // namespace

ShopHelper::ShopHelper() {
    listen(PurchaseManager::Instance(), PurchaseManager::PURCHASE_RESTORED, showRestored);
}

void ShopHelper::loadShopData(Callback<bool> callback) {
    // The flag is set in the same step that tests it. A refused call leaves the running load's
    // callback untouched.
    if (std::exchange(_loading, true)) return callback(false);
    _callback = std::move(callback);
    const Form form{{"user_id", ServerConnection::Instance().getMyUserName()}, {"type", "0"}, {"types", "0|5|6|7|8"}};
    WebAnswer::request("payments_package-list-new.php", form, guarded(&ShopHelper::onPackageList));
}

void ShopHelper::onPackageList(const Json& answer) {
    if (answer.isNull()) return endLoad(false);
    const std::vector<std::string> mobileIds = _shopData.update(answer);
    const std::string fingerprint = ArrayUtil::getUUID(mobileIds);
    // Prices are asked for only when the ids differ from those last priced. Without a store the
    // load still succeeds, and getPriceFromIapId then gives the fallback price.
    if (!PurchaseManager::isSupported() || mobileIds.empty() || fingerprint == _pricedIds) return endLoad(true);

    const auto onPrices = [this, fingerprint](const Json& prices) {
        // _pricedIds stays as it was, so the next load with these ids asks the store again. The
        // catalogue itself has already been replaced.
        if (ObjectUtil::length(prices) == 0) return endLoad(false);
        _mobilePackages = prices;
        _pricedIds = fingerprint;
        endLoad(true);
    };
    PurchaseManager::Instance().getPrices(mobileIds, guarded(onPrices));
}

void ShopHelper::endLoad(bool success) {
    // Cleared before the callback runs, so that the callback may start another load.
    _loading = false;
    _callback(success);
}

std::string ShopHelper::getPriceFromIapId(const std::string& iapId, const std::string& fallbackPrice) const {
    const std::string price = _mobilePackages[iapId].text();
    return price.empty() ? fallbackPrice : price;
}

void ShopHelper::purchaseItem(const ShopItem& item, Callback<bool> callback) {
    if (!PurchaseManager::isSupported() || item.mobileId.empty()) return showFailure(callback);

    // A change of state may have closed the wait message by the time that the purchase ends.
    const auto onEnded = [this, item, callback = std::move(callback), wait = showWaitMessage()](const Json& answer) {
        PopupManager::Instance().pop(wait);
        answer.isNull() ? showFailure(callback) : showSuccess(item, callback);
    };
    PurchaseManager::Instance().purchase(item.mobileId, guarded(onEnded));
}

void ShopHelper::showSuccess(const ShopItem& item, const Callback<bool>& callback) {
    // The refresh is requested before the message is shown, not when the player closes it.
    UserData::Instance().refreshFullProfile();
    const auto onClose = [this, callback] {
        callback(true);
        dispatch(PURCHASE_SUCCESS);
    };
    tell("PURCHASING_PAYMENT_SUCCESS_TITLE", item.successMessage(), guarded(onClose));
}

void ShopHelper::restoreUnfinishedPurchases() {
    if (!PurchaseManager::isSupported()) return;
    PurchaseManager::Instance().restorePurchases([](bool foundAny) {
        // foundAny says that there were unfinished purchases, not that the web server accepted
        // them.
        if (foundAny) UserData::Instance().refreshFullProfile();
    });
}

void ShopHelper::restorePurchases() {
    if (DeviceUtil::Instance().isAndroid()) restoreUnfinishedPurchases();
}

} // namespace fennimar
