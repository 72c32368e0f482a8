/*
 * Asks the Android store for its unfinished purchases and finishes the accepted ones.
 */
#include "rewards/store/AndroidPurchaseManager.h"

#include "platform/services/Store.h"

namespace fennimar {

void AndroidPurchaseManager::doRestorePurchases() {
    const auto onListed = [this](const std::string& info) { restore(Json::read(info)["purchases"].items()); };
    // A failed listing counts as an empty one, so the restore still ends.
    await(Store::RESTORE_INFO_RECEIVED, guarded(onListed), Store::RESTORE_INFO_ERROR, guarded([this] { restore({}); }));
    store().listOwnedPurchases();
}

void AndroidPurchaseManager::finishPurchase(const std::string& productId, const std::string& receipt,
                                            const std::string& answer) {
    // The answer's "receipt" is itself JSON text. Its inner "receipt" is preferred, and the one
    // that was sent serves when that is absent.
    const Json confirmed = Json::read(Json::read(answer)["receipt"].text());
    store().finishPurchase(productId, confirmed.has("receipt") ? confirmed["receipt"].dump() : receipt);
}

} // namespace fennimar
