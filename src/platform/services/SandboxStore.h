#pragma once

#include "platform/core/Json.h"
#include "platform/runtime/DeviceProfile.h"
#include "platform/services/Store.h"

namespace fennimar {

/// A stand-in for the store on a simulated phone, in which nothing costs anything.
///
/// It knows every product whose id ends in a price in cents, such as "chips_100k.199", and shows that price in euros. A
/// purchase stays in the device's storage until it is finished.
class SandboxStore final : public Store {
public:
    explicit SandboxStore(Platform platform) : _platform(platform) {}

    /// While it is set, every request ends in its error notice.
    void setFailing(bool failing) { _failing = failing; }
    Json::Array unfinishedPurchases() const;

    bool isSupported() const override { return true; }
    void initialise(const std::string& billingKey, bool debug) override;

    void requestProductInfo(const std::vector<std::string>& productIds) override;
    void purchase(const std::string& productId) override;
    void listOwnedPurchases() override;
    void finishPurchase(const std::string& productId, const std::string& receipt) override;

private:
    void notify(const Event<std::string>& notice, std::string text);

    Platform _platform;
    bool _failing = false;
};

} // namespace fennimar
