#pragma once

#include <string>

#include "platform/core/Instances.h"
#include "platform/core/ServerAddress.h"

namespace fennimar {

/// A two-way line of whole messages to the game server. Its events come between frames, and disposing it closes it
/// once what was sent has gone out.
class GameLink : public Object {
public:
    static constexpr Event<> OPENED{"opened"};
    static constexpr Event<std::string> MESSAGE{"message"};
    /// The last event: the link could not be opened, was closed by the server, or fell silent.
    static constexpr Event<> CLOSED{"closed"};

    static constexpr std::size_t MAX_MESSAGE_SIZE = std::size_t{1} << 20;
    static constexpr int SILENCE_LIMIT_SECONDS = 20;

    /// Only after `OPENED`.
    virtual void send(std::string message) = 0;
};

/// What opens sockets to the game server: the network, or a server in the same process. Without one, only polling is
/// left.
class GameTransport : public Single<GameTransport> {
public:
    virtual Ref<GameLink> open(const ServerAddress& address) = 0;
};

} // namespace fennimar
