#pragma once

#include "shell/BaseState.h"

namespace fennimar {

// TODO: the lobby.
class State_Lobby : public BaseState {};

} // namespace fennimar
