#pragma once

#include "platform/core/Instances.h"

namespace fennimar {

// TODO: claiming a shared bonus card.
class BonusCardUtil : public Single<BonusCardUtil> {
public:
    void processBonusCard(const std::string& /*code*/, const Callback<>& callback) { callback(); }
};

} // namespace fennimar
