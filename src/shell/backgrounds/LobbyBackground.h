#pragma once

#include "shell/backgrounds/BaseBackground.h"

namespace fennimar {

/// The picture behind the lobby.
class LobbyBackground : public BaseBackground {
protected:
    void init() override;
};

} // namespace fennimar
