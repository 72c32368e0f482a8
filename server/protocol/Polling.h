#pragma once

#include <map>
#include <memory>
#include <string>

#include "server/protocol/Routes.h"

namespace fennimar::server {

/// Game connections carried by web requests to "/game/poll", for clients that cannot open a WebSocket.
class Polling {
public:
    Polling(Context& server, Routes& routes);
    Polling(const Polling&) = delete;
    ~Polling();

private:
    class Channel;

    HttpResponse poll(const Json& request, const std::string& address);
    /// Logs the channel's client out and forgets the channel.
    void drop(const std::string& name);

    Context& _server;
    const Routes& _routes;
    /// By the secret that names them.
    std::map<std::string, std::unique_ptr<Channel>> _channels;
};

} // namespace fennimar::server
