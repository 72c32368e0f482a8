#pragma once

#include <string>

#include "platform/core/Instances.h"

namespace fennimar {

/// Claims the bonus card that another player has shared in a launch link.
class BonusCardUtil : public Single<BonusCardUtil> {
public:
    /// `callback` runs when the player closes the result, or as soon as it is clear that there is none to show.
    void processBonusCard(const std::string& bonusCard, const Callback<>& callback);
};

} // namespace fennimar
