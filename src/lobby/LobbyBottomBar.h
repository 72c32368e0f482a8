#pragma once

#include "platform/core/Instances.h"
#include "platform/display/Sprite.h"

namespace fennimar {

// TODO: the lobby's bottom band.
class LobbyBottomBar : public Single<LobbyBottomBar, Sprite> {
public:
    void setFacebookUserState(bool /*isFacebookUser*/) {}
};

} // namespace fennimar
