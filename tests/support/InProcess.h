#pragma once

#include <functional>
#include <memory>

#include "platform/net/WebTransport.h"
#include "platform/net/game/GameLink.h"

namespace fennimar {

class Json;

namespace server {
class LocalServer;
class Line;
} // namespace server

/// The web server's pages, answered by a server in this process. Other hosts cannot be reached.
class InProcessWeb final : public WebTransport {
public:
    explicit InProcessWeb(server::LocalServer& local) : _local(local) {}

    void send(Id id, WebRequest request, Respond respond) override;

private:
    server::LocalServer& _local;
};

/// Game connections to a server in this process, without sockets. What arrives is delivered between frames.
class InProcessGame final : public GameTransport {
public:
    struct Hooks {
        /// Whether a message that the game sends goes on to the server; all do without it.
        std::function<bool(const Json&)> passes;
        /// Whether a connection fails at once, as when sockets cannot be opened.
        std::function<bool()> refuses;
        /// Hears each connection that opens.
        std::function<void(const std::shared_ptr<server::Line>&)> opened;
        /// Hears each message that the server sends; the connection is cut right after one for which it says true.
        std::function<bool()> cutsAfter;
    };

    explicit InProcessGame(server::LocalServer& local, Hooks hooks = {}) : _local(local), _hooks(std::move(hooks)) {}

    Ref<GameLink> open(const ServerAddress& address) override;

private:
    class Link;

    server::LocalServer& _local;
    Hooks _hooks;
};

} // namespace fennimar
