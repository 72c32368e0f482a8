#include "server/net/Host.h"

#include <chrono>
#include <cstdio>
#include <deque>
#include <iostream>
#include <thread>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/host_name.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <fmt/core.h>
#include <sys/resource.h>

#include "platform/core/Files.h"
#include "server/Server.h"
#include "server/core/Connection.h"
#include "server/core/Failures.h"
#include "server/net/Certificate.h"
#include "server/net/FolderLock.h"

namespace fennimar::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::use_awaitable;
using asio::ip::tcp;
using Stream = beast::ssl_stream<beast::tcp_stream>;
using Request = http::request<http::string_body>;
using Seconds = std::chrono::duration<double>;

constexpr std::chrono::seconds REQUEST_LIMIT{30};
/// A client that has not finished the TLS or WebSocket handshake by then is not about to.
constexpr std::chrono::seconds HANDSHAKE_LIMIT{5};
/// Enough for a household of players behind one router, each with a game connection and a few web requests.
constexpr int CONNECTIONS_PER_ADDRESS = 64;
constexpr std::chrono::milliseconds ACCEPT_RETRY{100};
/// Long enough for the last messages to leave, and for a polling client to fetch them.
constexpr std::chrono::milliseconds GOODBYE_TIME{300};
constexpr std::chrono::seconds LAST_WRITES_TIME{5};
constexpr std::chrono::milliseconds LAST_WRITES_RETRY{100};
constexpr double SHORTEST_SLEEP = 0.001;
constexpr double LONGEST_SLEEP = 1;
constexpr std::string_view GO_ON = "HTTP/1.1 100 Continue\r\n\r\n";
constexpr std::uint32_t MAX_HEADER_SIZE = 32 << 10;
constexpr std::uint64_t MAX_BODY_SIZE = 8 << 20;
/// A client that leaves this many messages unread is not listening.
constexpr std::size_t MAX_BACKLOG = 10'000;

double unixTime() {
    return Seconds(std::chrono::system_clock::now().time_since_epoch()).count();
}

/// The server, with its clock brought up to the present before anything is asked of it.
Server& caughtUp(Server& server) {
    survive([&] { server.context().scheduler.advanceTo(unixTime()); });
    return server;
}

class GameSocket final : public Connection, public std::enable_shared_from_this<GameSocket> {
public:
    GameSocket(Stream stream, std::string address) : _socket(std::move(stream)), _address(std::move(address)) {}

    asio::awaitable<void> serve(Server& server, const Request& upgrade) {
        beast::get_lowest_layer(_socket).expires_never();
        _socket.set_option(websocket::stream_base::timeout{
            .handshake_timeout = HANDSHAKE_LIMIT,
            .idle_timeout = std::chrono::seconds(Session::SILENCE_LIMIT_SECONDS),
            .keep_alive_pings = true,
        });
        _socket.read_message_max(Session::MAX_MESSAGE_SIZE);
        co_await _socket.async_accept(upgrade, use_awaitable);

        const auto session = server.connect(*this);
        try {
            for (beast::flat_buffer buffer;; buffer.clear()) {
                co_await _socket.async_read(buffer, use_awaitable);
                caughtUp(server);
                if (!_closing) session->receive(beast::buffers_to_string(buffer.data()));
            }
        } catch (...) {
            // Reading ends only by throwing, when the connection is closed or lost.
            caughtUp(server);
            session->end();
            throw;
        }
    }

    void send(std::string message) override {
        if (_closing) return;
        _outgoing.push_back(std::move(message));
        if (_outgoing.size() == 1) writeNext();
        if (_outgoing.size() >= MAX_BACKLOG) drop();
    }

    void close() override {
        if (!std::exchange(_closing, true) && _outgoing.empty()) writeNext();
    }

    std::string address() const override { return _address; }

private:
    void writeNext() {
        if (!_outgoing.empty()) {
            _socket.async_write(asio::buffer(_outgoing.front()), [self = shared_from_this()](auto error, std::size_t) {
                if (error) return self->drop();
                self->_outgoing.pop_front();
                self->writeNext();
            });
        } else if (_closing) {
            _socket.async_close(websocket::close_code::normal, [self = shared_from_this()](auto) {});
        }
    }

    void drop() {
        _closing = true;
        beast::get_lowest_layer(_socket).close();
    }

    websocket::stream<Stream, false> _socket;
    std::deque<std::string> _outgoing;
    std::string _address;
    bool _closing = false;
};

http::response<http::string_body> respond(Server& server, Request request, const std::string& address) {
    HttpResponse answer = caughtUp(server).answer({
        .isPost = request.method() == http::verb::post,
        .target = std::string(request.target()),
        .body = std::move(request.body()),
        .address = address,
    });
    http::response<http::string_body> response(static_cast<http::status>(answer.status), request.version(),
                                               std::move(answer.body));
    response.set(http::field::content_type, answer.contentType);
    response.keep_alive(request.keep_alive());
    response.prepare_payload();
    return response;
}

/// The connections that each address holds open, so that no one address can take all that the process may open.
class OpenConnections : public std::enable_shared_from_this<OpenConnections> {
public:
    /// Counts one connection for as long as it is kept.
    class Place {
    public:
        Place(std::shared_ptr<OpenConnections> open, std::string address)
            : _open(std::move(open)), _address(std::move(address)) {}
        Place(const Place&) = delete;
        ~Place() {
            if (--_open->_counts[_address] == 0) _open->_counts.erase(_address);
        }

        const std::string& address() const { return _address; }

    private:
        std::shared_ptr<OpenConnections> _open;
        std::string _address;
    };

    /// Nothing while the address holds its share, or when the client has already gone.
    std::unique_ptr<Place> admit(const tcp::socket& socket) {
        boost::system::error_code gone;
        const tcp::endpoint client = socket.remote_endpoint(gone);
        if (gone) return nullptr;
        const std::string address = client.address().to_string();
        int& count = _counts[address];
        if (count >= CONNECTIONS_PER_ADDRESS) return nullptr;
        ++count;
        return std::make_unique<Place>(shared_from_this(), address);
    }

private:
    std::map<std::string, int, std::less<>> _counts;
};

/// Whatever goes wrong with one client throws, and ends only this coroutine.
asio::awaitable<void> serveClient(Server& server, asio::ssl::context& tls, tcp::socket socket,
                                  std::unique_ptr<OpenConnections::Place> place) {
    const std::string address = place->address();
    socket.set_option(tcp::no_delay(true));
    Stream stream(std::move(socket), tls);
    beast::get_lowest_layer(stream).expires_after(HANDSHAKE_LIMIT);
    co_await stream.async_handshake(asio::ssl::stream_base::server, use_awaitable);

    beast::flat_buffer buffer;
    for (bool keepAlive = true; keepAlive;) {
        http::request_parser<http::string_body> parser;
        parser.header_limit(MAX_HEADER_SIZE);
        parser.body_limit(MAX_BODY_SIZE);
        beast::get_lowest_layer(stream).expires_after(REQUEST_LIMIT);
        co_await http::async_read_header(stream, buffer, parser, use_awaitable);
        // A client with a large upload waits a second for this before it goes on.
        if (beast::iequals(parser.get()[http::field::expect], "100-continue")) {
            co_await asio::async_write(stream, asio::buffer(GO_ON), use_awaitable);
        }
        co_await http::async_read(stream, buffer, parser, use_awaitable);

        if (websocket::is_upgrade(parser.get()) && parser.get().target() == "/game") {
            const auto game = std::make_shared<GameSocket>(std::move(stream), address);
            co_await game->serve(server, parser.get());
            co_return;
        }
        auto response = respond(server, parser.release(), address);
        keepAlive = response.keep_alive();
        co_await http::async_write(stream, response, use_awaitable);
    }
    co_await stream.async_shutdown(use_awaitable);
}

asio::awaitable<void> acceptClients(Server& server, asio::ssl::context& tls, tcp::acceptor& acceptor) {
    asio::steady_timer retry(acceptor.get_executor());
    const auto open = std::make_shared<OpenConnections>();
    while (acceptor.is_open()) {
        try {
            tcp::socket socket = co_await acceptor.async_accept(use_awaitable);
            // One beyond its address's share is closed at once.
            if (auto place = open->admit(socket)) {
                asio::co_spawn(acceptor.get_executor(), serveClient(server, tls, std::move(socket), std::move(place)),
                               asio::detached);
            }
            continue;
        } catch (const boost::system::system_error&) {
            // Most likely the process is out of descriptors for the moment.
            retry.expires_after(ACCEPT_RETRY);
        }
        co_await retry.async_wait(use_awaitable);
    }
}

tcp::acceptor listenOn(asio::io_context& io, const ServerAddress& address) {
    try {
        return {io, tcp::resolver(io).resolve(address.host, std::to_string(address.port)).begin()->endpoint()};
    } catch (const boost::system::system_error& error) {
        throw std::runtime_error(fmt::format("Cannot listen on {}: {}. Choose another address with --listen.",
                                             address.authority(), error.code().message()));
    }
}

/// Gives the database a few seconds more for what the ledger holds; the rest waits in its journal for the next start.
void keepLastWrites(Ledger& ledger) {
    const auto until = std::chrono::steady_clock::now() + LAST_WRITES_TIME;
    for (ledger.catchUp(); ledger.waiting() > 0 && std::chrono::steady_clock::now() < until; ledger.catchUp()) {
        std::this_thread::sleep_for(LAST_WRITES_RETRY);
    }
    if (ledger.waiting() > 0) {
        std::cerr << fmt::format(
            "fennimar-server: {} writes of the tables wait in fennimar.ledger, which the database "
            "could not take; the next start keeps them.\n",
            ledger.waiting());
    }
}

/// Each connection takes a descriptor, and the usual soft limit of 1,024 is soon reached; the hard one is the
/// process's to take.
void raiseDescriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= limit.rlim_max) return;
    limit.rlim_cur = limit.rlim_max;
    if (setrlimit(RLIMIT_NOFILE, &limit) != 0) std::perror("Cannot raise the limit of open files");
}

} // namespace

struct Host::Parts {
    // The folder is made only once the address is known to be good, so that a mistyped --listen leaves nothing behind.
    explicit Parts(const Settings& settings) : acceptor(listenOn(io, settings.address)) {
        lock.emplace(settings.dataFolder);
    }

    std::optional<FolderLock> lock;
    /// Before the sockets, whose sessions must end first.
    std::optional<Server> server;
    asio::ssl::context tls{asio::ssl::context::tls_server};
    asio::io_context io{1};
    tcp::acceptor acceptor;
    asio::signal_set signals{io};
};

Host::Host(const Settings& settings) : _parts(std::make_unique<Parts>(settings)) {
    raiseDescriptorLimit();
    const std::filesystem::path folder = std::filesystem::absolute(settings.dataFolder);
    const tcp::endpoint bound = _parts->acceptor.local_endpoint();
    const ServerAddress address{bound.address().is_unspecified() ? asio::ip::host_name() : settings.address.host,
                                bound.port()};

    const Certificate certificate = Certificate::in(folder, address.host);
    SSL_CTX_set_min_proto_version(_parts->tls.native_handle(), TLS1_2_VERSION);
    _parts->tls.use_certificate_chain_file(certificate.file);
    _parts->tls.use_private_key_file(certificate.keyFile, asio::ssl::context::pem);

    const Deployment deployment = Deployment::open(address, folder, settings.webFolder);
    FolderLock::makePrivateFile(folder / "fennimar.db");
    _parts->server.emplace(ContextSettings{
        .database = folder / "fennimar.db",
        .now = unixTime(),
        .speed = settings.speed,
        .seed = settings.seed,
        .deployment = deployment,
    });

    const std::filesystem::path file = folder / "deployment.json";
    if (!writePrivateFile(file, deployment.toJson().set("CA_FILE", certificate.file.string()).dump(4) + "\n")) {
        throw std::runtime_error("Cannot write " + file.string());
    }
}

Host::~Host() = default;

const ServerAddress& Host::address() const {
    return _parts->server->context().deployment.address;
}

void Host::stopOnSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) _parts->signals.add(signal);
    _parts->signals.async_wait([this](auto, int) { stop(); });
}

void Host::run() {
    Server& server = *_parts->server;
    asio::co_spawn(_parts->io, acceptClients(server, _parts->tls, _parts->acceptor), asio::detached);
    while (_parts->acceptor.is_open()) {
        const auto due = caughtUp(server).context().scheduler.nextDue();
        const Seconds sleep(due ? std::clamp(*due - unixTime(), SHORTEST_SLEEP, LONGEST_SLEEP) : LONGEST_SLEEP);
        _parts->io.run_one_for(std::chrono::ceil<std::chrono::milliseconds>(sleep));
    }
    server.shutDown();
    _parts->io.run_for(GOODBYE_TIME);
    keepLastWrites(server.context().ledger);
}

void Host::stop() {
    asio::post(_parts->io, [this] { _parts->acceptor.close(); });
}

} // namespace fennimar::server
