#pragma once

#include "platform/core/Instances.h"

namespace fennimar {

// TODO: redeeming a lucky code.
class LuckyCodeUtil : public Single<LuckyCodeUtil> {
public:
    void processLuckyCode(const std::string& /*code*/, const Callback<>& callback) { callback(); }
};

} // namespace fennimar
