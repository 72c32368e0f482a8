#pragma once

#include <memory>

#include "server/core/Context.h"
#include "server/features/lobby/PrivateRooms.h"
#include "server/features/rewards/Jackpot.h"
#include "server/protocol/Polling.h"
#include "server/protocol/Routes.h"
#include "server/protocol/Session.h"

namespace fennimar::server {

/// The whole game server and web server, without sockets and without a clock of its own.
class Server {
public:
    explicit Server(const ContextSettings& settings);

    Context& context() { return _context; }

    /// The session must end before the connection does, and before the server.
    std::unique_ptr<Session> connect(Connection& connection);
    HttpResponse answer(const HttpRequest& request);

    /// Tells everyone that the server is going down, and closes their connections.
    void shutDown();

private:
    Context _context;
    Routes _routes{_context};
    PrivateRooms _privateRooms{_context, _routes};
    Jackpot _jackpot{_context, _routes};
    Polling _polling{_context, _routes};
};

} // namespace fennimar::server
