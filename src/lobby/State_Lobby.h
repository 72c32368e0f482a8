#pragma once

#include "session/ServerConnection.h"
#include "shell/BaseState.h"

namespace fennimar {

// TODO: the lobby.
class State_Lobby : public BaseState {
protected:
    void init() override { sendToZone("cMB"); }
};

} // namespace fennimar
