/*
 * Runs a store whose purchases are a JSON array in one storage file. Buying appends a transaction,
 * finishing removes it, and in between it can be listed again. Results go out as notices through
 * the delivery queue, while finishPurchase sends none and only traces a failed write.
 */
#include "platform/services/SandboxStore.h"

#include "platform/core/Digest.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/core/Trace.h"
#include "platform/runtime/DeliveryQueue.h"
#include "platform/runtime/storage/Storage.h"

namespace fennimar {
namespace {

constexpr std::string_view PURCHASES_FILE = "sandbox-purchases";
constexpr const char* FAILURE = "The sandbox store failed";
constexpr std::size_t ORDER_ID_BYTES = 12;

// Takes the part after the last point, so "gems.big.250" costs 250 cents. Callers treat zero or
// less as an unknown product.
int priceInCents(std::string_view productId) {
    return toInteger(split(productId, '.').back());
}

bool storePurchases(Json::Array purchases) {
    return storage().write(PURCHASES_FILE, Json::array(std::move(purchases)).dump());
}

} // namespace

Json::Array SandboxStore::unfinishedPurchases() const {
    return Json::read(storage().read(PURCHASES_FILE).value_or("")).items();
}

void SandboxStore::initialise(const std::string&, bool) {
    // Only on iOS are unfinished purchases announced again at the start; on other platforms they
    // are found through listOwnedPurchases.
    if (_platform != Platform::IOS) return;
    for (const Json& transaction : unfinishedPurchases()) notify(PURCHASE_SUCCESSFUL, transaction.dump());
}

void SandboxStore::requestProductInfo(const std::vector<std::string>& productIds) {
    if (_failing) return notify(PRODUCT_INFO_ERROR, FAILURE);
    Json details = Json::object();
    for (const std::string& id : productIds) {
        const int cents = priceInCents(id);
        // Cents are padded to two digits, so 1205 is shown as €12.05. A product without a price is
        // left out of the details.
        if (cents > 0) details.set(id, Json::object({{"price", fmt::format("€{}.{:02}", cents / 100, cents % 100)}}));
    }
    notify(PRODUCT_INFO_RECEIVED, Json::object({{"details", details}}).dump());
}

void SandboxStore::purchase(const std::string& productId) {
    // Each purchase gets its own order id of 24 hex digits, so buying a product twice leaves two
    // separate entries.
    const Json transaction =
        Json::object({{"productId", productId}, {"orderId", toHex(secureRandomBytes(ORDER_ID_BYTES))}});
    Json::Array purchases = unfinishedPurchases();
    purchases.push_back(transaction);
    // The write comes last, so a refused purchase never reaches the storage, and success is
    // announced only once the purchase is stored.
    if (_failing || priceInCents(productId) <= 0 || !storePurchases(std::move(purchases))) {
        return notify(PURCHASE_ERROR, FAILURE);
    }
    notify(PURCHASE_SUCCESSFUL, transaction.dump());
}

void SandboxStore::listOwnedPurchases() {
    if (_failing) return notify(RESTORE_INFO_ERROR, FAILURE);
    notify(RESTORE_INFO_RECEIVED, Json::object({{"purchases", Json::array(unfinishedPurchases())}}).dump());
}

// Each platform wraps the transaction in its own way, but the order id is always in it.
void SandboxStore::finishPurchase(const std::string& productId, const std::string& receipt) {
    Json::Array purchases = unfinishedPurchases();
    // Both ids must match: with two purchases of one product open, a receipt removes only the one
    // whose order id it contains. Finishing it again removes nothing more.
    std::erase_if(purchases, [&](const Json& transaction) {
        return transaction["productId"].text() == productId && contains(receipt, transaction["orderId"].text());
    });
    if (!storePurchases(std::move(purchases))) trace("SandboxStore: could not finish the purchase of {}", productId);
}

void SandboxStore::notify(const Event<std::string>& notice, std::string text) {
    // The notice and its text are captured by value, because the posted function does not rely on
    // the caller's variables still being there.
    deliveries().post(guarded([this, notice, text = std::move(text)] { dispatch(notice, text); }));
}

} // namespace fennimar
