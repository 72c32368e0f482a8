#pragma once

#include <filesystem>
#include <memory>

#include "platform/net/game/GameLink.h"

namespace fennimar {

/// Opens game links as WebSockets over TLS, on a thread of its own, with the certificate and the host name checked.
class SocketTransport final : public GameTransport {
public:
    /// `authorityFile` is a private certificate authority to trust beside the system's, or empty.
    explicit SocketTransport(const std::filesystem::path& authorityFile);

    Ref<GameLink> open(const ServerAddress& address) override;

protected:
    ~SocketTransport() override;
    void onDispose() override;

private:
    struct Network;
    std::shared_ptr<Network> _network;
};

} // namespace fennimar
