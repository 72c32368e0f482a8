#pragma once

#include <string>

#include "platform/core/Instances.h"

namespace fennimar {

class LoginSequence;

/// Starts logins, one at a time, and announces how each ends.
class ConnectHelper : public Single<ConnectHelper> {
public:
    enum class Reason { REASON_SESSION, REASON_CONNECT, REASON_JOIN_ROOM };

    /// A login has finished. Its `ServerConnection` is a new one, so this is the moment to listen to it again.
    static constexpr Event<> CONNECTION_SUCCESS{"onConnectionSuccess"};
    /// A login has stopped. One that the game server refuses shows a notice of its own instead.
    static constexpr Event<Reason> CONNECTION_ERROR{"onConnectionError"};

    /// With the stored guest or through the social network.
    void login(bool withFacebook);
    void createGuestAccount(std::string username, int avatar);

private:
    void startSequence();

    Ref<LoginSequence> _sequence;
};

} // namespace fennimar
