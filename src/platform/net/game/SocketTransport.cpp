/*
 * Carries game messages over TLS WebSockets, with the network work done on the one thread that
 * runs the transport's `io_context`. `open` makes a `SocketLink`, which posts a `Socket` to that
 * thread to connect and then read until the connection ends. `send` and `onDispose` reach it by
 * further posts, so its queue and flags need no lock. Events go back through the link's delivery
 * inbox.
 */
#include "platform/net/game/SocketTransport.h"

#include <deque>
#include <optional>
#include <thread>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "platform/core/Trace.h"
#include "platform/runtime/DeliveryQueue.h"

namespace fennimar {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::use_awaitable;

constexpr std::chrono::seconds CONNECT_LIMIT{8};

/// One WebSocket. It lives on the network thread, for as long as it is being read.
///
/// Its stream is made there too, when it starts: the certificates to trust are read into the shared context on that
/// thread, and a stream takes its settings from the context as it is made.
class Socket : public std::enable_shared_from_this<Socket> {
public:
    Socket(asio::io_context& io, asio::ssl::context& tls, Weak<GameLink> link, std::shared_ptr<DeliveryInbox> inbox)
        : _io(io), _tls(tls), _link(std::move(link)), _inbox(std::move(inbox)) {}

    void start(ServerAddress address) {
        _stream.emplace(_io, _tls);
        // The completion handler runs whether `run` returns or throws, so `CLOSED` is raised
        // either way, even where `OPENED` never was. Its `self` keeps the socket alive meanwhile.
        asio::co_spawn(_io, run(std::move(address)),
                       [self = shared_from_this()](const auto&) { self->raise(GameLink::CLOSED, {}); });
    }

    void send(std::string message) {
        _outgoing.push_back(std::move(message));
        // A queue of one means that no write was under way; a longer one is drained by the handler
        // in `writeNext`. Beast allows only one write at a time.
        if (_outgoing.size() == 1) writeNext();
    }

    // With messages still queued, the close waits until `writeNext` has sent them. While still
    // connecting, only the flag counts, and `run` returns on it once connected.
    void close() {
        _closing = true;
        if (_outgoing.empty()) writeNext();
    }

private:
    asio::awaitable<void> run(ServerAddress address) {
        try {
            co_await connect(address);
        } catch (const boost::system::system_error& error) {
            _inbox->post([reason = error.code().message()] { trace("SocketTransport: no WebSocket: {}", reason); });
            co_return;
        }
        if (_closing) co_return;
        raise(GameLink::OPENED, {});
        for (beast::flat_buffer buffer;; buffer.clear()) {
            // A closed or failed connection throws here, which is what ends the loop.
            co_await _stream->async_read(buffer, use_awaitable);
            raise(GameLink::MESSAGE, beast::buffers_to_string(buffer.data()));
        }
    }

    asio::awaitable<void> connect(const ServerAddress& address) {
        const std::string port = std::to_string(address.port);
        const std::string authority = address.authority();
        asio::ip::tcp::resolver resolver(_stream->get_executor());
        const auto endpoints = co_await resolver.async_resolve(address.host, port, use_awaitable);

        auto& tcp = beast::get_lowest_layer(*_stream);
        // These 8 seconds cover the TCP connection and the TLS handshake together; the WebSocket
        // handshake has 8 of its own.
        tcp.expires_after(CONNECT_LIMIT);
        co_await tcp.async_connect(endpoints, use_awaitable);
        tcp.socket().set_option(asio::ip::tcp::no_delay(true));

        auto& tls = _stream->next_layer();
        tls.set_verify_mode(asio::ssl::verify_peer);
        tls.set_verify_callback(asio::ssl::host_name_verification(address.host));
        SSL_set_tlsext_host_name(tls.native_handle(), address.host.c_str());
        co_await tls.async_handshake(asio::ssl::stream_base::client, use_awaitable);

        // The WebSocket's own timeouts take over from here, so the TCP stream's is turned off
        // first.
        tcp.expires_never();
        _stream->set_option(websocket::stream_base::timeout{
            .handshake_timeout = CONNECT_LIMIT,
            .idle_timeout = std::chrono::seconds(GameLink::SILENCE_LIMIT_SECONDS),
            .keep_alive_pings = true,
        });
        _stream->read_message_max(GameLink::MAX_MESSAGE_SIZE);
        co_await _stream->async_handshake(authority, "/game", use_awaitable);
    }

    void writeNext() {
        if (!_outgoing.empty()) {
            // The buffer only points at the front message, which therefore stays queued until
            // written. After an error it is left there, so no later `send` starts another write,
            // and closing the TCP stream ends the pending read.
            _stream->async_write(asio::buffer(_outgoing.front()), [self = shared_from_this()](auto error, std::size_t) {
                if (error) return beast::get_lowest_layer(*self->_stream).close();
                self->_outgoing.pop_front();
                self->writeNext();
            });
        } else if (_closing && _stream->is_open()) {
            _stream->async_close(websocket::close_code::normal, [self = shared_from_this()](auto) {});
        }
    }

    template <class Payload>
    void raise(const Event<Payload>& event, std::type_identity_t<Payload> payload) {
        _inbox->post([link = _link, event, payload = std::move(payload)] {
            if (link) link->dispatch(event, payload);
        });
    }

    asio::io_context& _io;
    asio::ssl::context& _tls;
    // Empty until `start`. The `false` leaves out support for compressed messages.
    std::optional<websocket::stream<beast::ssl_stream<beast::tcp_stream>, false>> _stream;
    Weak<GameLink> _link;
    std::shared_ptr<DeliveryInbox> _inbox;
    std::deque<std::string> _outgoing;
    bool _closing = false;
};

/// The application's end of a `Socket`.
class SocketLink : public GameLink {
public:
    SocketLink(const std::shared_ptr<asio::io_context>& io, asio::ssl::context& tls, const ServerAddress& address)
        : _io(io) {
        auto socket = std::make_shared<Socket>(*io, tls, this, deliveries().inbox());
        _socket = socket;
        asio::post(*io, [socket = std::move(socket), address] { socket->start(address); });
    }

    void send(std::string message) override {
        withSocket([message = std::move(message)](Socket& socket) { socket.send(message); });
    }

protected:
    void onDispose() override {
        withSocket([](Socket& socket) { socket.close(); });
        GameLink::onDispose();
    }

private:
    void withSocket(std::function<void(Socket&)> action) {
        const auto io = _io.lock();
        if (!io) return;
        // Posts run in order, so the action comes after the `start` that the constructor posted.
        // Once the connection has ended the socket is gone, and the action is dropped.
        asio::post(*io, [weak = _socket, action = std::move(action)] {
            if (const auto socket = weak.lock()) action(*socket);
        });
    }

    std::weak_ptr<asio::io_context> _io;
    std::weak_ptr<Socket> _socket;
};

} // namespace

// Members are destroyed from the last up: with `io` stopped, the thread is joined before the
// contexts it uses go. `work` keeps `run` from returning while there is nothing to do.
struct SocketTransport::Network {
    ~Network() { io.stop(); }

    asio::ssl::context tls{asio::ssl::context::tls_client};
    asio::io_context io;
    asio::executor_work_guard<asio::io_context::executor_type> work{io.get_executor()};
    std::jthread thread{[this] { io.run(); }};
};

SocketTransport::SocketTransport(const std::filesystem::path& authorityFile) : _network(std::make_shared<Network>()) {
    // Reading the system's certificates takes tens of milliseconds, which would hold back the first frame. The network
    // thread reads them before anything else that it does, and so before any link that it opens.
    asio::post(_network->io, [&tls = _network->tls, authorityFile] {
        // An authority that cannot be read is one that is not trusted, which shows when a link is opened.
        boost::system::error_code ignored;
        if (!authorityFile.empty()) static_cast<void>(tls.load_verify_file(authorityFile, ignored));
        static_cast<void>(tls.set_default_verify_paths(ignored));
        SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
    });
}

SocketTransport::~SocketTransport() = default;

Ref<GameLink> SocketTransport::open(const ServerAddress& address) {
    // The pointer shares ownership of the whole `Network` but points at its `io`, so a link's weak
    // copy expires with the network.
    return make<SocketLink>(std::shared_ptr<asio::io_context>(_network, &_network->io), _network->tls, address);
}

void SocketTransport::onDispose() {
    _network.reset();
    GameTransport::onDispose();
}

} // namespace fennimar
