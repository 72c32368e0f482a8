#pragma once

#include <string>

#include "platform/core/Instances.h"

namespace fennimar {

// TODO: the store purchase service.
class PurchaseManager : public Single<PurchaseManager> {
public:
    void init(const std::string& /*googlePlayKey*/, bool /*debug*/ = false) {}
};

} // namespace fennimar
