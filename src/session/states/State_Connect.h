#pragma once

#include "session/states/State_CommonLoading.h"

namespace fennimar {

/// Logs the player in, as the stored guest or through the social network, and enters the lobby.
class State_Connect : public State_CommonLoading {
public:
    explicit State_Connect(bool forceLoginWithFacebook = false) : _forceLoginWithFacebook(forceLoginWithFacebook) {}

protected:
    void init() override;

private:
    void onConnectionError();

    bool _forceLoginWithFacebook;
};

} // namespace fennimar
