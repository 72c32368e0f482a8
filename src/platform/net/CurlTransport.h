#pragma once

#include <filesystem>
#include <memory>

#include "platform/net/WebTransport.h"

namespace fennimar {

/// Carries web requests over the network, on a thread of its own, with certificates and host names checked.
class CurlTransport final : public WebTransport {
public:
    struct Settings {
        /// A private certificate authority to trust beside the system's.
        std::filesystem::path authorityFile;
        double timeLimit = 30;
        std::size_t sizeLimit = std::size_t{16} << 20;
    };

    explicit CurlTransport(Settings settings);
    ~CurlTransport() override;

    void send(Id id, WebRequest request, Respond respond) override;
    void abandon(Id id) override;

private:
    class Worker;
    std::unique_ptr<Worker> _worker;
};

} // namespace fennimar
