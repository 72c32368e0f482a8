#pragma once

#include "shell/BaseState.h"

namespace fennimar {

// TODO: the first loading state.
class State_Preloader : public BaseState {};

} // namespace fennimar
