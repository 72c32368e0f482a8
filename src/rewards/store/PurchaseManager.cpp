/*
 * Runs store requests through a queue and has receipts checked by the web server. A public call
 * enqueues a request, processQueue makes the front one current, and doCurrentRequest starts the
 * step for its type. Prices and purchases wait for a notice from the store, while a restore works
 * through a list of transactions. Bought and restored transactions meet in validateReceipt, and
 * onValidated finishes the accepted ones. The steps share _currentRequest, which endRequest clears
 * before it answers; productId and isRestoring read it, so they may be called only while a request
 * runs.
 */
#include "rewards/store/PurchaseManager.h"

#include "platform/core/Digest.h"
#include "platform/core/Trace.h"
#include "platform/net/Web.h"
#include "platform/services/Store.h"
#include "rewards/WebAnswer.h"
#include "rewards/store/AndroidPurchaseManager.h"
#include "rewards/store/DesktopPurchaseManager.h"
#include "rewards/store/IOSPurchaseManager.h"
#include "session/SessionManager.h"
#include "shell/Config.h"
#include "shell/DeviceUtil.h"

namespace fennimar {

using enum PurchaseRequest::Type;

namespace {

constexpr int MAX_RETRIES = 3;

Json parsePriceList(const std::string& text) {
    const Json info = Json::read(text);
    Json prices = Json::object();
    for (const auto& [id, details] : info["details"].members()) prices.set(id, details["price"]);
    return prices;
}

Ref<PurchaseManager> makeForDevice(const DeviceUtil& device) {
    if (device.isAndroid()) return make<AndroidPurchaseManager>();
    if (device.isIOS()) return make<IOSPurchaseManager>();
    return make<DesktopPurchaseManager>();
}

} // namespace

PurchaseManager& PurchaseManager::Instance() {
    // The device decides the subclass on the first call; later calls get the instance that exists.
    return instanceExists() ? Single::Instance() : *makeForDevice(DeviceUtil::Instance());
}

bool PurchaseManager::isSupported() {
    return store().isSupported();
}

void PurchaseManager::init(const std::string& googlePlayKey, bool debug) {
    if (!DeviceUtil::Instance().isDesktop()) store().initialise(googlePlayKey, debug);
}

void PurchaseManager::getPrices(std::vector<std::string> productIds, Callback<const Json&> callback) {
    enqueue(TYPE_PRICE_QUERY, std::move(productIds), std::move(callback));
}

void PurchaseManager::purchase(const std::string& id, Callback<const Json&> callback) {
    enqueue(TYPE_PURCHASE, {id}, std::move(callback));
}

void PurchaseManager::restorePurchases(Callback<bool> callback) {
    enqueue(TYPE_RESTORE, {}, [callback = std::move(callback)](const Json& found) { callback(found.flag()); });
}

void PurchaseManager::enqueue(PurchaseRequest::Type type, std::vector<std::string> ids,
                              Callback<const Json&> callback) {
    // The user is noted when the request is made, so the receipt is sent in that user's name even
    // if the session changes while it waits.
    _requestQueue.push_back({type, std::move(ids), std::move(callback), SessionManager::Instance().userId()});
    processQueue();
}

void PurchaseManager::processQueue() {
    if (_currentRequest || _requestQueue.empty()) return;
    _retries = 0;
    _currentRequest = std::move(_requestQueue.front());
    _requestQueue.pop_front();
    doCurrentRequest();
}

void PurchaseManager::doCurrentRequest() {
    switch (_currentRequest->type) {
        case TYPE_PRICE_QUERY: return doGetPrices();
        case TYPE_PURCHASE: return doPurchase();
        case TYPE_RESTORE: return doRestorePurchases();
    }
}

void PurchaseManager::endRequest(const Json& result) {
    stopAwaiting();
    // The request is removed before its callback runs. A callback may therefore enqueue another
    // request, which starts at once if it is next; the processQueue call below then finds it
    // running and does nothing.
    std::exchange(_currentRequest, std::nullopt)->callback(result);
    processQueue();
}

void PurchaseManager::await(const Event<std::string>& success, Callback<const std::string&> onSuccess,
                            const Event<std::string>& error, Callback<> onError) {
    // Drops the previous pair first, so a retry that calls this again does not leave two listeners
    // for one notice.
    stopAwaiting();
    _awaiting = make<Object>();
    _awaiting->listen(store(), success, guarded(std::move(onSuccess)));
    _awaiting->listen(store(), error, guarded(std::move(onError)));
}

void PurchaseManager::stopAwaiting() {
    if (const auto awaiting = std::exchange(_awaiting, nullptr)) awaiting->dispose();
}

void PurchaseManager::doGetPrices() {
    // The listeners are in place before the store is asked, so a notice raised during the call
    // itself is not missed.
    await(Store::PRODUCT_INFO_RECEIVED, guarded(&PurchaseManager::onProductInfoSuccess), Store::PRODUCT_INFO_ERROR,
          guarded(&PurchaseManager::onProductInfoFailed));
    store().requestProductInfo(_currentRequest->ids);
}

void PurchaseManager::onProductInfoSuccess(const std::string& info) {
    endRequest(parsePriceList(info));
}

void PurchaseManager::onProductInfoFailed() {
    trace("PurchaseManager: the price query failed");
    // The counter is compared before it goes up, so 0, 1 and 2 lead to a retry: four queries in
    // all before the answer is null.
    if (_retries++ < MAX_RETRIES) return doGetPrices();
    endRequest(nullptr);
}

void PurchaseManager::doPurchase() {
    await(Store::PURCHASE_SUCCESSFUL, guarded(&PurchaseManager::onPurchaseSuccess), Store::PURCHASE_ERROR,
          guarded(&PurchaseManager::onPurchaseError));
    store().purchase(productId());
}

void PurchaseManager::onPurchaseSuccess(const std::string& transaction) {
    // The store may report an older purchase at any moment; that one is left to the next restore.
    const std::string product = Json::read(transaction)["productId"].text();
    // A transaction that names no product is taken to be the current purchase.
    if (product.empty() || product == productId()) validateReceipt(transaction);
}

void PurchaseManager::onPurchaseError() {
    trace("PurchaseManager: the purchase of {} failed", productId());
    // One failed transaction does not end a restore. It is not finished with the store, and the
    // next one gets its turn.
    if (isRestoring()) return processNextRestore();
    endRequest(nullptr);
}

void PurchaseManager::restore(const Json::Array& transactions) {
    if (transactions.empty()) return endRequest(false);
    // A copy is needed, because on iOS the argument is the manager's own list, from which
    // finishPurchase erases while the restore goes on.
    _restoredTransactions.assign(transactions.begin(), transactions.end());
    processNextRestore();
}

void PurchaseManager::processNextRestore() {
    // True means that there were transactions to work through, even if none was accepted.
    if (_restoredTransactions.empty()) return endRequest(true);
    const Json transaction = std::move(_restoredTransactions.front());
    _restoredTransactions.pop_front();
    // A restore is enqueued without ids, so this must come before validateReceipt, which reads the
    // product through productId.
    _currentRequest->ids = {transaction["productId"].text()};
    validateReceipt(transaction.dump());
}

void PurchaseManager::validateReceipt(const std::string& receipt) {
    // From here on the store's notices no longer count for this request; a repeated success notice
    // would otherwise post the receipt twice.
    stopAwaiting();
    const std::string& user = _currentRequest->userId;
    const std::string& salt = Config::CLIENT_LOGIN_HASH;
    // The hash covers the same platform, receipt, user and product that the form carries. Their
    // order matters, and a receipt reformatted after this point would no longer match it.
    const std::string hash = md5Hex(md5Hex(platformName() + receipt + user + productId() + salt) + salt);
    postReceipt(
        {{"user", user}, {"platform", platformName()}, {"item", productId()}, {"receipt", receipt}, {"hash", hash}},
        MAX_RETRIES);
}

void PurchaseManager::postReceipt(const Form& form, int retriesLeft) {
    const auto onAnswer = [this, form](const std::string& body) { onValidated(form.text("receipt"), body); };
    const auto onError = [this, form, retriesLeft](const WebError&) {
        // Only a failed transfer is repeated: with 3 retries left at the start, the form is posted
        // four times at most. An answer that refuses the receipt goes to onValidated and is not
        // tried again.
        retriesLeft > 0 ? postReceipt(form, retriesLeft - 1) : onPurchaseError();
    };
    web().postForm(Config::BASE_URL + "mobile/validate_receipt.php", form, guarded(onAnswer), guarded(onError));
}

void PurchaseManager::onValidated(const std::string& receipt, const std::string& body) {
    const Json answer = Json::read(body);
    if (!WebAnswer::isOne(answer["success"])) return onPurchaseError();

    trace("PurchaseManager: the purchase of {} was accepted", productId());
    finishPurchase(productId(), receipt, body);
    // The type has to be tested before endRequest, which clears the request that isRestoring
    // reads.
    if (!isRestoring()) return endRequest(answer);
    // Sent once for each accepted transaction, so one restore can raise it several times before
    // its own callback runs.
    dispatch(PURCHASE_RESTORED, Json::object({{"payment_id", answer["payment_id"]}}));
    processNextRestore();
}

} // namespace fennimar
