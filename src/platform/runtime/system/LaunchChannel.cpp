#include "platform/runtime/system/LaunchChannel.h"

#include <cerrno>
#include <cstddef>

#include <fmt/core.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/core/Digest.h"
#include "platform/core/Text.h"
#include "platform/runtime/DeliveryQueue.h"
#include "platform/runtime/Descriptor.h"

namespace fennimar {

namespace {

constexpr std::size_t LONGEST_LINK = 64 * 1024;
/// How long a start that connected may take to send its link, so that a stuck one cannot hold up the others.
constexpr timeval SENDING_TIME{.tv_sec = 2, .tv_usec = 0};

/// Closes the socket when it goes.
struct Socket {
    explicit Socket(int descriptor) : descriptor(descriptor) {}
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket() {
        if (descriptor >= 0) ::close(descriptor);
    }
    int release() { return std::exchange(descriptor, -1); }

    int descriptor;
};

/// In the abstract namespace, so that the system removes the name with the process and a crash leaves nothing behind.
struct Address {
    explicit Address(const std::filesystem::path& settingsFolder) {
        std::error_code ignored;
        const auto folder = std::filesystem::weakly_canonical(settingsFolder, ignored).string();
        const auto name = fmt::format("{}/{}/{}", descriptor::ID, ::getuid(), sha256Hex(folder).substr(0, 32));
        name.copy(&socket.sun_path[1], sizeof socket.sun_path - 1);
        length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    }
    const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&socket); }

    sockaddr_un socket{.sun_family = AF_UNIX, .sun_path = {}};
    socklen_t length = 0;
};

/// Anyone may connect to an abstract name, and anyone may take one first: only the user's own programs are heard.
bool isOwnUser(int socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}

bool handOver(const Address& address, const std::string& link) {
    const Socket line(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (line.descriptor < 0 || ::connect(line.descriptor, address.get(), address.length) != 0) return false;
    if (!isOwnUser(line.descriptor)) return false;
    for (std::size_t sent = 0; sent < link.size();) {
        const auto count = ::send(line.descriptor, link.data() + sent, link.size() - sent, MSG_NOSIGNAL);
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) sent += static_cast<std::size_t>(count);
    }
    return true;
}

int listenOn(const Address& address) {
    Socket listening(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (listening.descriptor < 0 || ::bind(listening.descriptor, address.get(), address.length) != 0 ||
        ::listen(listening.descriptor, SOMAXCONN) != 0) {
        return -1;
    }
    return listening.release();
}

std::string receive(int socket) {
    ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &SENDING_TIME, sizeof SENDING_TIME);
    std::string link;
    char part[4096];
    while (link.size() < LONGEST_LINK) {
        const auto count = ::recv(socket, part, sizeof part, 0);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        link.append(part, static_cast<std::size_t>(count));
    }
    return validUtf8(link.substr(0, LONGEST_LINK));
}

} // namespace

std::unique_ptr<LaunchChannel> LaunchChannel::claim(const std::filesystem::path& settingsFolder,
                                                    const std::string& link) {
    const Address address(settingsFolder);
    // Two starts at the same moment: the one that could not take the name hands its link to the other.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (handOver(address, link)) return nullptr;
        if (const int socket = listenOn(address); socket >= 0)
            return std::unique_ptr<LaunchChannel>(new LaunchChannel(socket));
    }
    return std::unique_ptr<LaunchChannel>(new LaunchChannel(-1));
}

LaunchChannel::~LaunchChannel() {
    if (_socket < 0) return;
    // This ends the listener's wait for a connection.
    ::shutdown(_socket, SHUT_RDWR);
    if (_listener.joinable()) _listener.join();
    ::close(_socket);
}

void LaunchChannel::listen(std::function<void(const std::string& link)> take) {
    if (_socket < 0) return;
    _listener = std::jthread([socket = _socket, take = std::move(take), inbox = deliveries().inbox()] {
        for (;;) {
            const Socket caller(::accept4(socket, nullptr, nullptr, SOCK_CLOEXEC));
            if (caller.descriptor < 0 && (errno == EINTR || errno == ECONNABORTED)) continue;
            if (caller.descriptor < 0) return;
            if (!isOwnUser(caller.descriptor)) continue;
            inbox->post([take, link = receive(caller.descriptor)] { take(link); });
        }
    });
}

} // namespace fennimar
