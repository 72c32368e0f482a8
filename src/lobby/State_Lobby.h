#pragma once

#include "shell/BaseState.h"

namespace fennimar {

class Reply;

/// Where a signed-in player lands: the carousel of game kinds, between the header and the lobby's bottom bar.
class State_Lobby : public BaseState {
protected:
    void init() override;
    void onDispose() override;

private:
    void onReply(const Reply& reply);
    void onAdvert(const Reply& reply);

    /// Both outlive the state.
    Weak<Sprite> _headerBar;
    Weak<Sprite> _bottomBar;
};

} // namespace fennimar
