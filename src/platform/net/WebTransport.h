#pragma once

#include <cstdint>
#include <functional>

#include "platform/net/WebMessages.h"

namespace fennimar {

/// What carries web requests: the network, a test's script or a server in the same process.
class WebTransport {
public:
    using Id = std::uint64_t;
    /// May be called at once or later, on any thread. Only its first call counts.
    using Respond = std::function<void(WebResponse)>;

    virtual ~WebTransport() = default;

    virtual void send(Id id, WebRequest request, Respond respond) = 0;
    /// Nobody waits for the answer any longer.
    virtual void abandon(Id /*id*/) {}
};

} // namespace fennimar
