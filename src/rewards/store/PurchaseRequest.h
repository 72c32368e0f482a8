#pragma once

#include <string>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/core/Json.h"

namespace fennimar {

/// One thing that the store has been asked for.
struct PurchaseRequest {
    enum class Type { TYPE_PRICE_QUERY, TYPE_PURCHASE, TYPE_RESTORE };

    Type type = Type::TYPE_PRICE_QUERY;
    /// The products to price, the one to buy, or the one whose transaction a restore is validating.
    std::vector<std::string> ids;
    Callback<const Json&> callback;
    /// Who asked. Someone else may be signed in by the time that the store answers.
    std::string userId;
};

} // namespace fennimar
