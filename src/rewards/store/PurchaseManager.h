#pragma once

#include <deque>
#include <optional>

#include "platform/core/Form.h"
#include "platform/core/Instances.h"
#include "rewards/store/PurchaseRequest.h"

namespace fennimar {

/// The way to the platform's store. Requests run one at a time and are answered once each.
///
/// A purchase is finished with the store only after the web server has accepted its receipt. Until then the store keeps
/// it, so that a later restore can still deliver what was paid for.
class PurchaseManager : public Single<PurchaseManager> {
public:
    /// The web server has accepted a restored transaction. Carries {"payment_id"}.
    static constexpr Event<Json> PURCHASE_RESTORED{"onPurchaseRestored"};

    /// The manager of this device's platform.
    static PurchaseManager& Instance();
    /// Ask first: without a store no request is ever answered.
    static bool isSupported();

    virtual void init(const std::string& googlePlayKey, bool debug = false);

    /// Answers with the local price of each product that the store knows, by id, or with null.
    void getPrices(std::vector<std::string> productIds, Callback<const Json&> callback);
    /// Answers with what the web server said on accepting the receipt, or with null.
    void purchase(const std::string& id, Callback<const Json&> callback);
    /// Validates every unfinished purchase, and tells whether there were any.
    void restorePurchases(Callback<bool> callback);

protected:
    PurchaseManager() : Single("This class should not be instantiated. Use the Instance property") {}

    virtual void processQueue();
    /// Finds the unfinished purchases and hands them to `restore`.
    virtual void doRestorePurchases() { restore({}); }
    /// What the web server calls this store.
    virtual std::string platformName() const { return {}; }
    /// Takes an accepted purchase off the store's list. `answer` is the web server's, as it came.
    virtual void finishPurchase(const std::string& /*productId*/, const std::string& /*receipt*/,
                                const std::string& /*answer*/) {}

    void restore(const Json::Array& transactions);
    /// Listens for the two notices that can end what the store is about to be asked, until `stopAwaiting`.
    void await(const Event<std::string>& success, Callback<const std::string&> onSuccess,
               const Event<std::string>& error, Callback<> onError);
    void stopAwaiting();

private:
    void enqueue(PurchaseRequest::Type type, std::vector<std::string> ids, Callback<const Json&> callback);
    void doCurrentRequest();
    void endRequest(const Json& result);

    void doGetPrices();
    void onProductInfoSuccess(const std::string& info);
    void onProductInfoFailed();

    void doPurchase();
    void onPurchaseSuccess(const std::string& transaction);
    void onPurchaseError();
    void processNextRestore();

    void validateReceipt(const std::string& receipt);
    void postReceipt(const Form& form, int retriesLeft);
    void onValidated(const std::string& receipt, const std::string& body);

    bool isRestoring() const { return _currentRequest->type == PurchaseRequest::Type::TYPE_RESTORE; }
    const std::string& productId() const { return _currentRequest->ids.front(); }

    std::deque<PurchaseRequest> _requestQueue;
    /// Empty while idle.
    std::optional<PurchaseRequest> _currentRequest;
    int _retries = 0;
    std::deque<Json> _restoredTransactions;
    /// Owns the running request's listeners, apart from those that last for the run.
    Ref<Object> _awaiting;
};

} // namespace fennimar
