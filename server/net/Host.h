#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/core/ServerAddress.h"

namespace fennimar::server {

/// A server on the network: HTTPS and the WebSocket "/game" on one port, one thread and the real clock.
class Host {
public:
    struct Settings {
        std::filesystem::path dataFolder;
        std::filesystem::path webFolder;
        /// Port 0 takes any free one.
        ServerAddress address;
        std::optional<std::uint64_t> seed;
        double speed = 1;
    };

    /// Listens, and writes "deployment.json" into the data folder. Throws `std::runtime_error` with a line for the
    /// user.
    explicit Host(const Settings& settings);
    ~Host();

    /// Where clients find it.
    const ServerAddress& address() const;

    void stopOnSignals();
    /// Serves until `stop`, then says goodbye to the players.
    void run();
    /// May be called from any thread.
    void stop();

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace fennimar::server
