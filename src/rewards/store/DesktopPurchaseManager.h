#pragma once

#include "rewards/store/PurchaseManager.h"

namespace fennimar {

/// The desktop has no store, so its requests never run.
class DesktopPurchaseManager : public PurchaseManager {
protected:
    void processQueue() override {}
};

} // namespace fennimar
