/*
 * Measures how long a game server takes to answer clients that ask for the state of their table,
 * first in quiet and then while one more client floods the chat. LoadTest::run starts the clients
 * one after another over several threads, opens the shared Window once all have settled, and
 * merges the figures at the end. Each client signs up over HTTPS, logs in and joins a table over a
 * WebSocket, then listens while a second coroutine asks or floods. A client stays on one thread
 * and writes to that thread's Figures, so only the Window and the settled count are atomic.
 */
#include "bench/load/LoadTest.h"

#include <atomic>
#include <chrono>
#include <deque>
#include <limits>
#include <random>
#include <stdexcept>
#include <thread>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <fmt/core.h>

#include "platform/core/Digest.h"
#include "platform/core/Files.h"
#include "platform/core/Form.h"
#include "platform/core/Json.h"
#include "platform/core/ServerAddress.h"

namespace fennimar {
namespace {

using Clock = std::chrono::steady_clock;
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using Tls = beast::ssl_stream<beast::tcp_stream>;
using Game = websocket::stream<Tls>;
using asio::use_awaitable;
using asio::ip::tcp;

constexpr int DEFAULT_PORT = 8080;
constexpr int WAITING_LIST_SEAT = 255;
// Covers each connection from connect on: the whole sign-up on the first one, and the TLS
// handshake on the game's, after which setUp lifts it.
constexpr auto SETUP_LIMIT = std::chrono::seconds(60);
/// The players on a loopback server come from 127.0.0.2 on, a few to each address.
constexpr unsigned LOOPBACK_MACHINES = 250;
constexpr asio::ip::address_v4::uint_type FIRST_MACHINE = 0x7F'00'00'02;

/// What every client needs to know of the server.
struct Target {
    ServerAddress address;
    std::string salt;
    // Resolved once for all clients. The host name in the address is still needed, for SNI, the
    // certificate check and the request headers.
    tcp::endpoint endpoint;
};

double secondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

Json command(std::string_view extension, std::string_view name, Json params) {
    return Json::object({{"op", "command"}, {"extension", extension}, {"name", name}, {"params", std::move(params)}});
}

/// The name of a reply, without reading the whole message: most of what a spectator hears is not for it.
bool isReply(std::string_view message, std::string_view name) {
    // Finds the text ["rCRD" anywhere in the message, so it relies on the name standing first in
    // its array with no space after the bracket. Chat cannot match by quoting it, because JSON
    // escapes quotes inside a string.
    return message.find(fmt::format("[\"{}\"", name)) != std::string_view::npos;
}

/// When the answers are timed: from a while after the last client is ready, first quietly and then with the chat
/// flooded. Shared by the threads.
class Window {
public:
    void open(Clock::time_point from, Clock::time_point flood, Clock::time_point until) {
        _until = until.time_since_epoch().count();
        _flood = flood.time_since_epoch().count();
        // Stored last, because isOpen and holds go by it: a thread that sees the start also sees
        // the other two times.
        _from = from.time_since_epoch().count();
    }
    bool isOpen() const { return _from.load() != NEVER; }
    // The start counts and the end does not.
    bool holds(Clock::time_point time) const {
        const auto tick = time.time_since_epoch().count();
        return tick >= _from.load() && tick < _until.load();
    }
    // Stays true after the end as well, so a caller that must stop there also asks isOver.
    bool isFlooded(Clock::time_point time) const { return time.time_since_epoch().count() >= _flood.load(); }
    bool isOver(Clock::time_point time) const { return time.time_since_epoch().count() >= _until.load(); }

private:
    // As the largest tick it makes holds, isFlooded and isOver all false until the window is
    // opened.
    static constexpr Clock::rep NEVER = std::numeric_limits<Clock::rep>::max();
    std::atomic<Clock::rep> _from{NEVER};
    std::atomic<Clock::rep> _flood{NEVER};
    std::atomic<Clock::rep> _until{NEVER};
};

// One player. Its coroutines all run on one io_context with a single thread, so they share the
// members without locks. They are detached and use this object, so it must outlive the running of
// that context.
class Client {
public:
    Client(int number, const Target& target, asio::ssl::context& tls, const LoadTest::Settings& settings,
           const Window& window, std::atomic<int>& settled, LoadTest::Figures& figures)
        : _number(number),
          _target(target),
          _tls(tls),
          _settings(settings),
          _window(window),
          _settled(settled),
          _figures(figures),
          _random(number) {}

    asio::awaitable<void> play(Clock::time_point start) {
        asio::steady_timer timer(co_await asio::this_coro::executor);
        timer.expires_at(start);
        co_await timer.async_wait(use_awaitable);
        try {
            co_await setUp();
        } catch (const std::exception& error) {
            ++_figures.failed;
            // A failed client counts as settled too, or run would wait for it until its set-up
            // limit.
            ++_settled;
            // The limit is for each thread's figures: with four threads and the flooder's own, at
            // most 21 messages are kept, since the flooder can add only one.
            if (_figures.failures.size() < 5)
                _figures.failures.push_back(fmt::format("client {}: {}", _number, error.what()));
            co_return;
        }
        ++_figures.ready;
        ++_settled;
        const auto executor = co_await asio::this_coro::executor;
        // Numbers run from 0 to clients: with 100 clients, 0 to 99 ask and 100 floods.
        if (_number == _settings.clients) {
            asio::co_spawn(executor, flood(), asio::detached);
        } else {
            asio::co_spawn(executor, ask(), asio::detached);
        }
        try {
            // The flooder listens as well, and so plays its hands like the others. When reading
            // fails, _over tells the other coroutine to stop.
            co_await listen();
        } catch (const std::exception&) {
            // The connection ends at the close, or when the server drops it.
            _over = true;
        }
    }

private:
    asio::awaitable<Tls> connect() {
        Tls stream(co_await asio::this_coro::executor, _tls);
        const std::string& host = _target.address.host;
        if (!SSL_set_tlsext_host_name(stream.native_handle(), host.c_str())) throw std::runtime_error("no SNI");
        stream.set_verify_mode(asio::ssl::verify_peer);
        stream.set_verify_callback(asio::ssl::host_name_verification(host));
        beast::get_lowest_layer(stream).expires_after(SETUP_LIMIT);
        if (_target.endpoint.address().is_loopback() && _target.endpoint.protocol() == tcp::v4()) {
            tcp::socket& socket = beast::get_lowest_layer(stream).socket();
            socket.open(tcp::v4());
            socket.bind({asio::ip::address_v4(FIRST_MACHINE + _number % LOOPBACK_MACHINES), 0});
        }
        co_await beast::get_lowest_layer(stream).async_connect(_target.endpoint, use_awaitable);
        co_await stream.async_handshake(asio::ssl::stream_base::client, use_awaitable);
        co_return stream;
    }

    /// Signs up as a new guest over the web server, and gives the account's id.
    asio::awaitable<std::string> openSession() {
        Tls stream = co_await connect();
        const std::string time = fmt::format("{}", std::chrono::duration_cast<std::chrono::milliseconds>(
                                                       std::chrono::system_clock::now().time_since_epoch())
                                                       .count());
        // The hash covers the same id, token and time that the form carries, so the time is
        // formatted once and used in both places.
        const std::string inner = md5Hex(fmt::format("0&{}&{}&{}", _token, time, _target.salt));
        const Form form{{"id", "0"},
                        {"isfb", "0"},
                        {"isnew", "1"},
                        {"token", _token},
                        {"firstname", fmt::format("Load{}", _number)},
                        {"rtime", time},
                        {"hash", md5Hex(inner + _target.salt)}};
        http::request<http::string_body> request(http::verb::post, "/mobile/start_session.php", 11, form.encode());
        request.set(http::field::host, _target.address.authority());
        request.set(http::field::content_type, "application/x-www-form-urlencoded");
        request.prepare_payload();
        co_await http::async_write(stream, request, use_awaitable);
        beast::flat_buffer buffer;
        http::response<http::string_body> response;
        co_await http::async_read(stream, buffer, response, use_awaitable);
        const Json answer = Json::read(response.body());
        if (!answer["success"].flag()) throw std::runtime_error("start_session: " + response.body());
        beast::error_code ignored;
        // The answer is already read in full, so an error on closing is ignored and does not fail
        // the client.
        static_cast<void>(beast::get_lowest_layer(stream).socket().shutdown(tcp::socket::shutdown_both, ignored));
        co_return answer["id"].text();
    }

    asio::awaitable<std::string> read() {
        beast::flat_buffer buffer;
        // Gives one whole WebSocket message. The stream allows one read at a time, which holds
        // because listen starts only after setUp has finished.
        co_await _game->async_read(buffer, use_awaitable);
        co_return beast::buffers_to_string(buffer.data());
    }

    /// Reads until a message passes the test, and gives it.
    template <class Test>
    asio::awaitable<Json> awaitMessage(Test test) {
        // Messages that fail the test are dropped. There is no time limit here; the limit in run
        // keeps a client stuck at this point from delaying the measurement for good.
        for (;;) {
            const std::string text = co_await read();
            if (const Json message = Json::read(text); test(message)) co_return message;
        }
    }

    static bool isReplyNamed(const Json& message, std::string_view name) {
        return message["op"].text() == "reply" && message["fields"].at(0).text() == name;
    }

    asio::awaitable<void> setUp() {
        // Set before openSession, which registers it; the login below sends the same token as the
        // password.
        _token = fmt::format("{}", std::uniform_int_distribution<int>(1'000'000, 99'999'999)(_random));
        const std::string id = co_await openSession();

        _game.emplace(co_await connect());
        // The WebSocket stream keeps its own timeouts, so the one set in connect is switched off.
        // Left on, it would cut the game off after a minute.
        beast::get_lowest_layer(*_game).expires_never();
        _game->set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
        co_await _game->async_handshake(_target.address.authority(), "/game", use_awaitable);
        send(Json::object({{"op", "login"}, {"zone", "London"}, {"user", id}, {"password", _token}}));
        const Json login = co_await awaitMessage(
            [](const Json& message) { return isReplyNamed(message, "logOK") || isReplyNamed(message, "logKO"); });
        if (!isReplyNamed(login, "logOK")) throw std::runtime_error("the login was refused");

        send(Json::object({{"op", "rooms"}}));
        const Json rooms = co_await awaitMessage([](const Json& message) { return message["op"].text() == "rooms"; });
        // Spreads the clients evenly: with three tables client 4 takes index 1. The list must hold
        // at least one name.
        const std::string& wanted = _settings.tables.at(_number % _settings.tables.size());
        // Zero stands for not found. If several rooms share the name, the last one listed is
        // taken.
        int room = 0;
        for (const Json& each : rooms["rooms"].items()) {
            if (each["name"].text() == wanted) room = each["id"].integer();
        }
        if (room == 0) throw std::runtime_error("there is no table called " + wanted);

        send(Json::object({{"op", "join"}, {"room", room}, {"spectator", true}}));
        const Json joined = co_await awaitMessage([](const Json& message) {
            return message["op"].text() == "joined" || message["op"].text() == "joinError";
        });
        if (joined["op"].text() != "joined") throw std::runtime_error("could not join " + wanted);
        _room = room;
        const double buyIn = joined["room"]["vars"]["buyin_min"].number();

        // A free seat is offered; without one the player goes on the waiting list.
        send(command("pkExt", "tSU", Json::object({{"seat", 0}})));
        co_await awaitMessage(
            [](const Json& message) { return isReplyNamed(message, "rBI") || isReplyNamed(message, "sitKO"); });
        // Sent after either reply, with the table's lowest buy-in. The answer is not awaited: the
        // client counts as ready once this is queued.
        send(command("pkExt", "sBI", Json::object({{"buyin", buyIn}, {"seat", WAITING_LIST_SEAT}})));
    }

    void send(const Json& message) {
        _outgoing.push_back(message.dump());
        // The stream allows one write at a time. A message stays in the queue while it is written,
        // so a size of 1 means that no writer is running and one must be started; at 2 or more the
        // running writer will reach it.
        if (_outgoing.size() == 1) asio::co_spawn(_game->get_executor(), write(), asio::detached);
    }

    asio::awaitable<void> write() {
        try {
            while (!_outgoing.empty()) {
                co_await _game->async_write(asio::buffer(_outgoing.front()), use_awaitable);
                // Removed only after the write, which reads straight from this string. Adding to
                // the back of a deque does not move it.
                _outgoing.pop_front();
            }
        } catch (const std::exception&) {
            _outgoing.clear();
        }
    }

    /// Asks the table to bring this client up to date every so often, one question at a time.
    asio::awaitable<void> ask() {
        asio::steady_timer timer(co_await asio::this_coro::executor);
        // Spreads the questions so that clients do not ask in step: with a setting of 10 s the
        // pauses run from 5 to 15 s.
        std::uniform_real_distribution<double> pause(0.5 * _settings.askEverySeconds, 1.5 * _settings.askEverySeconds);
        while (!_over && !_window.isOver(Clock::now())) {
            timer.expires_after(
                std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(pause(_random))));
            co_await timer.async_wait(use_awaitable);
            // While a question is open no other is sent, so the next answer belongs to the one in
            // _asked.
            if (_over || _asked) continue;
            // Noted before sending, so the time spent in this client's own queue is part of the
            // figure.
            _asked = Clock::now();
            send(command("pkExt", "sCR", Json::object()));
        }
        // Past the end, an open question is counted with its age.
        if (_asked && _window.holds(*_asked)) {
            timed(*_asked).push_back(secondsBetween(*_asked, Clock::now()));
            ++_figures.unanswered;
        }
        // Cleared so that listen cannot count a late answer a second time. The shutdown below then
        // ends its pending read.
        _asked.reset();
        _over = true;
        beast::error_code ignored;
        static_cast<void>(beast::get_lowest_layer(*_game).socket().shutdown(tcp::socket::shutdown_both, ignored));
    }

    std::vector<double>& timed(Clock::time_point asked) {
        // Sorted by when the question was asked: one asked 1 s before the flood and answered 3 s
        // into it goes with the quiet replies, as 4 s.
        return _window.isFlooded(asked) ? _figures.floodedReplies : _figures.replies;
    }

    /// Says one line after another into the table's chat, as fast as the settings say, while the flood lasts.
    asio::awaitable<void> flood() {
        asio::steady_timer timer(co_await asio::this_coro::executor);
        // 50 lines a second give a pause of 20 ms. The lower bound of 1 avoids dividing by zero:
        // at a rate of 0 the loop wakes once a second to notice the end, and says nothing.
        const auto pause = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(1 / std::max(_settings.floodLinesPerSecond, 1.0)));
        timer.expires_at(Clock::now());
        for (int line = 0; !_over && !_window.isOver(Clock::now());) {
            // Counted from the last due time and not from now, so a late wake-up is made good by
            // shorter waits and the rate holds on average.
            timer.expires_at(timer.expiry() + pause);
            co_await timer.async_wait(use_awaitable);
            if (_settings.floodLinesPerSecond <= 0 || !_window.isFlooded(Clock::now())) continue;
            send(Json::object({{"op", "say"}, {"room", _room}, {"text", fmt::format("[0]Buy chips! {}", ++line)}}));
        }
        _over = true;
        beast::error_code ignored;
        static_cast<void>(beast::get_lowest_layer(*_game).socket().shutdown(tcp::socket::shutdown_both, ignored));
    }

    asio::awaitable<void> listen() {
        while (!_over) {
            const std::string message = co_await read();
            if (isReply(message, "rCRD") && _asked) {
                // The question's own time decides whether it counts; one asked before the window
                // opened is cleared without a figure.
                if (_window.holds(*_asked)) timed(*_asked).push_back(secondsBetween(*_asked, Clock::now()));
                _asked.reset();
            } else if (isReply(message, "rDB")) {
                const Json request = Json::read(message)["fields"];
                // The player calls whatever is asked and never raises or folds: 100 to call sends
                // a call of 100, and 0 sends a check.
                const double toCall = request.at(2).number();
                send(command("pkExt", "aBR",
                             Json::object({{"id", request.at(7).integer()},
                                           {"amount", toCall},
                                           {"type", toCall > 0 ? "call" : "check"}})));
            }
        }
    }

    int _number;
    const Target& _target;
    asio::ssl::context& _tls;
    const LoadTest::Settings& _settings;
    const Window& _window;
    std::atomic<int>& _settled;
    LoadTest::Figures& _figures;
    // Seeded with the client's number, so each client draws a sequence of its own.
    std::mt19937_64 _random;
    std::string _token;
    // Empty until setUp has opened the session; send, read and the closing steps need it filled.
    std::optional<Game> _game;
    std::deque<std::string> _outgoing;
    std::optional<Clock::time_point> _asked;
    int _room = 0;
    bool _over = false;
};

Target targetIn(const std::filesystem::path& config) {
    const auto text = readFile(config);
    const Json deployment = text ? Json::read(*text) : Json();
    if (!deployment.isObject()) throw std::runtime_error("Cannot read " + config.string());
    Target target{
        ServerAddress::parse(deployment["SERVER_IP"].text(), DEFAULT_PORT), deployment["CLIENT_LOGIN_HASH"].text(), {}};
    asio::io_context io;
    // Takes the first address found; a failed lookup throws and ends the run before any client
    // exists.
    target.endpoint = *tcp::resolver(io).resolve(target.address.host, std::to_string(target.address.port)).begin();
    return target;
}

} // namespace

LoadTest::Figures LoadTest::run(const Settings& settings) {
    const Target target = targetIn(settings.config);
    const auto text = readFile(settings.config);
    asio::ssl::context tls(asio::ssl::context::tls_client);
    tls.load_verify_file(Json::read(*text)["CA_FILE"].text());

    const int threads = std::max(1, settings.threads);
    const auto seconds = [](double value) {
        return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(value));
    };
    const auto start = Clock::now() + std::chrono::milliseconds(100);
    // The ramp's length plus room for the two connections each client makes: 1000 clients at 0.01
    // s apart give 10 + 120 = 130 s after the start.
    const auto setUpLimit = start + seconds(settings.rampSeconds * settings.clients) + 2 * SETUP_LIMIT;
    Window window;
    std::atomic<int> settled = 0;

    std::vector<std::unique_ptr<asio::io_context>> ios;
    std::vector<asio::executor_work_guard<asio::io_context::executor_type>> work;
    // Sized once and not resized, because the clients hold references to its elements.
    std::vector<Figures> figures(threads + 1);
    std::vector<std::unique_ptr<Client>> clients;
    ios.reserve(threads + 1);
    work.reserve(threads + 1);
    // One more for the player who floods, so that sending the flood holds up none of the others.
    for (int thread = 0; thread <= threads; ++thread) {
        // The guard keeps the context's run from returning when it has nothing to do, until stop
        // is called.
        work.push_back(asio::make_work_guard(*ios.emplace_back(std::make_unique<asio::io_context>(1))));
    }
    // The last of them floods the chat.
    const int everyone = settings.clients + 1;
    for (int number = 0; number < everyone; ++number) {
        // With 10 clients and 4 threads, client 9 runs on thread 1 and the flooder, number 10,
        // alone on thread 4.
        const int thread = number == settings.clients ? threads : number % threads;
        auto& client = clients.emplace_back(
            std::make_unique<Client>(number, target, tls, settings, window, settled, figures[thread]));
        asio::co_spawn(*ios[thread], client->play(start + seconds(settings.rampSeconds * number)), asio::detached);
    }
    std::vector<std::jthread> running;
    running.reserve(ios.size());
    for (auto& io : ios) running.emplace_back([&io] { io->run(); });

    // Timing begins once every client is ready, or has failed, and the server has had a moment to settle.
    for (;; std::this_thread::sleep_for(std::chrono::milliseconds(50))) {
        const auto now = Clock::now();
        if (!window.isOpen() && (settled == everyone || now > setUpLimit)) {
            // With 5 s to settle and 30 s to measure, quiet timing runs from 5 to 35 s from now
            // and the flood from 35 to 65 s.
            window.open(now + seconds(settings.settleSeconds),
                        now + seconds(settings.settleSeconds + settings.measureSeconds),
                        now + seconds(settings.settleSeconds + 2 * settings.measureSeconds));
        }
        // Waits two seconds past the end, which gives late answers and the clients' closing steps
        // time to run.
        if (window.isOver(now - std::chrono::seconds(2))) break;
    }
    for (auto& io : ios) io->stop();
    // Joins the threads. Only after that may the figures be read here, as they have no lock.
    running.clear();

    Figures all;
    for (Figures& part : figures) {
        all.ready += part.ready;
        all.failed += part.failed;
        all.unanswered += part.unanswered;
        all.replies.insert(all.replies.end(), part.replies.begin(), part.replies.end());
        all.floodedReplies.insert(all.floodedReplies.end(), part.floodedReplies.begin(), part.floodedReplies.end());
        all.failures.insert(all.failures.end(), part.failures.begin(), part.failures.end());
    }
    std::ranges::sort(all.replies);
    std::ranges::sort(all.floodedReplies);
    clients.clear();
    return all;
}

} // namespace fennimar
