#pragma once

#include "shell/BaseState.h"

namespace fennimar {

/// The servers are closed. Only a new launch leads out of here.
class State_Maintenance : public BaseState {
protected:
    void init() override;
};

} // namespace fennimar
