#pragma once

#include <string>

namespace fennimar::server {

/// The way to one client: a WebSocket, a polling channel or a test's queue. Neither call ever comes back into the
/// server.
class Connection {
public:
    virtual ~Connection() = default;

    virtual void send(std::string message) = 0;
    /// The client's network address; empty where there is none.
    virtual std::string address() const { return {}; }
    /// Ends the connection once what has been sent is delivered.
    virtual void close() = 0;
};

} // namespace fennimar::server
