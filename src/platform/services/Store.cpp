/*
 * Provides a store that accepts requests and raises no notice, made on the first call of store()
 * if no other exists. Code that waits for a notice has to ask isSupported() first.
 */
#include "platform/services/Store.h"

namespace fennimar {

namespace {

/// The desktop's: it never answers.
class AbsentStore final : public Store {
public:
    bool isSupported() const override { return false; }
    void initialise(const std::string&, bool) override {}

    void requestProductInfo(const std::vector<std::string>&) override {}
    void purchase(const std::string&) override {}
    void listOwnedPurchases() override {}
    void finishPurchase(const std::string&, const std::string&) override {}
};

} // namespace

Store& store() {
    if (!Store::instanceExists()) make<AbsentStore>();
    return Store::Instance();
}

} // namespace fennimar
