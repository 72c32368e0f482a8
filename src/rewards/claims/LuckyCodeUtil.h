#pragma once

#include <string>

#include "platform/core/Instances.h"

namespace fennimar {

/// Redeems the promo code of a launch link.
class LuckyCodeUtil : public Single<LuckyCodeUtil> {
public:
    /// `callback` runs when the player closes the result, or as soon as it is clear that there is none to show.
    void processLuckyCode(const std::string& luckycode, const Callback<>& callback);
};

} // namespace fennimar
