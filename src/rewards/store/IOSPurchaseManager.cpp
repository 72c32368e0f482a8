/*
 * Collects the transactions that the iOS store announces, so that a restore has a list to work
 * through, and drops each once it is finished.
 */
#include "rewards/store/IOSPurchaseManager.h"

#include <algorithm>

#include "platform/services/Store.h"

namespace fennimar {

void IOSPurchaseManager::init(const std::string& googlePlayKey, bool debug) {
    // Listens before the store is initialised, so announcements made during the start are kept
    // too.
    listen(store(), Store::PURCHASE_SUCCESSFUL, &IOSPurchaseManager::collectTransaction);
    PurchaseManager::init(googlePlayKey, debug);
}

void IOSPurchaseManager::collectTransaction(const std::string& text) {
    Json transaction = Json::read(text);
    if (!transaction.isObject() || std::ranges::find(_unfinished, transaction) != _unfinished.end()) return;
    _unfinished.push_back(std::move(transaction));
}

void IOSPurchaseManager::finishPurchase(const std::string& productId, const std::string& receipt,
                                        const std::string& answer) {
    // Compared as parsed JSON, so the receipt's formatting does not matter.
    std::erase(_unfinished, Json::read(receipt));
    store().finishPurchase(productId, answer);
}

} // namespace fennimar
