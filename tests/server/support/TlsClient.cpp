/*
 * Gives tests a blocking client on top of asynchronous Asio operations. Each step starts an
 * operation whose handler merely stores the outcome, then runs the client's own context until that
 * outcome is there or the time is up, so nothing moves between calls. Forms are posted first, if
 * at all, because opening the game moves the TLS stream into the WebSocket. From then on, the two
 * receiving methods share a single read that may stay pending from one call to the next.
 */
#include "tests/server/support/TlsClient.h"

#include <utility>

#include <boost/asio/connect.hpp>
#include <fmt/core.h>

namespace fennimar::server {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;

TlsClient::TlsClient(const ServerAddress& address, const std::filesystem::path& authority, const std::string& from) {
    _tls.load_verify_file(authority.string());
    _tls.set_verify_mode(asio::ssl::verify_peer);
    const auto endpoints = tcp::resolver(_io).resolve(address.host, std::to_string(address.port));
    tcp::socket& socket = beast::get_lowest_layer(_stream).socket();
    // Binding before connecting fixes the address that the server sees, and port 0 leaves the port
    // to the system. Without an address the connect opens the socket itself.
    if (!from.empty()) {
        socket.open(tcp::v4());
        socket.bind({asio::ip::make_address(from), 0});
    }
    await("the connection", [&](auto done) { socket.async_connect(*endpoints.begin(), done); });
    await("the TLS handshake", [&](auto done) { _stream.async_handshake(asio::ssl::stream_base::client, done); });
}

TlsClient::Answer TlsClient::post(std::string_view target, std::string_view body, std::string_view type) {
    http::request<http::string_body> request(http::verb::post, target, 11);
    request.set(http::field::host, "127.0.0.1");
    request.set(http::field::content_type, type);
    request.body() = body;
    // Sets the length header from the body, so it has to come after the body is filled in.
    request.prepare_payload();
    await("the request to be sent", [&](auto done) { http::async_write(_stream, request, done); });
    http::response_parser<http::string_body> response;
    // Lifts Beast's default limit on the size of an answer, so that large files can be fetched
    // too.
    response.body_limit(boost::none);
    await("the answer", [&](auto done) { http::async_read(_stream, _buffer, response, done); });
    return {static_cast<int>(response.get().result_int()), response.get().body()};
}

void TlsClient::openGame() {
    // The old stream is left moved-from, so post() must not be called after this.
    _game.emplace(std::move(_stream));
    await("the WebSocket handshake", [&](auto done) { _game->async_handshake("127.0.0.1", "/game", done); });
}

void TlsClient::send(const Json& message) {
    // The buffer below refers to this string without copying it, so the string has to live until
    // the write is over.
    const std::string text = message.dump();
    await("a message to be sent", [&](auto done) { _game->async_write(asio::buffer(text), done); });
}

int TlsClient::flood(const Json& message, int count) {
    const std::string text = message.dump();
    for (int sent = 0; sent < count; ++sent) {
        beast::error_code error;
        _game->write(asio::buffer(text), error);
        // The failed write is not counted: if the fourth fails, the result is 3.
        if (error) return sent;
    }
    return count;
}

std::optional<Json> TlsClient::receive() {
    startReading();
    if (!runUntil(_read, std::chrono::steady_clock::now() + LIMIT)) {
        throw std::runtime_error(
            fmt::format("Waited {} s in vain for a message or the end of the connection", LIMIT.count()));
    }
    return takeMessage();
}

std::optional<Json> TlsClient::receiveWithin(std::chrono::milliseconds wait) {
    startReading();
    // Nothing is returned both when no message has come yet and when the connection has ended;
    // `ending` is set in the second case.
    return runUntil(_read, std::chrono::steady_clock::now() + wait) ? takeMessage() : std::nullopt;
}

void TlsClient::startReading() {
    // A WebSocket stream allows one read at a time. After a wait that ran out, the flag is still
    // set, and the next call goes on with the same read.
    if (std::exchange(_reading, true)) return;
    _game->async_read(_incoming, [this](beast::error_code error, std::size_t) { _read = error; });
}

std::optional<Json> TlsClient::takeMessage() {
    _reading = false;
    // Call this only once the read has ended. Emptying the result matters as much as reading it,
    // or the next wait would take the old outcome for its own.
    if (const beast::error_code error = *std::exchange(_read, std::nullopt)) {
        ending = error;
        return std::nullopt;
    }
    Json message = Json::read(beast::buffers_to_string(_incoming.data()));
    // Reads append to this buffer, so without clearing it the next message would arrive joined to
    // this one.
    _incoming.clear();
    return message;
}

std::string TlsClient::nextName() {
    const auto message = receive();
    if (!message) return "the end";
    return (*message)["op"].text() == "reply" ? (*message)["fields"].at(0).text() : (*message)["op"].text();
}

std::optional<Json> TlsClient::replyNamed(std::string_view name) {
    // The time limit applies to each message anew, so a steady stream of others can make this wait
    // longer than one limit.
    while (const auto message = receive()) {
        if ((*message)["op"].text() == "reply" && (*message)["fields"].at(0).text() == name) return message;
    }
    return std::nullopt;
}

template <class Start>
beast::error_code TlsClient::await(std::string_view awaited, Start start) {
    std::optional<beast::error_code> result;
    // The extra parameters swallow what some operations pass besides the error, such as a byte
    // count.
    start([&result](beast::error_code error, auto&&...) { result = error; });
    if (!runUntil(result, std::chrono::steady_clock::now() + LIMIT)) {
        throw std::runtime_error(fmt::format("Waited {} s in vain for {}", LIMIT.count(), awaited));
    }
    return *result;
}

bool TlsClient::runUntil(const std::optional<beast::error_code>& ended, std::chrono::steady_clock::time_point until) {
    // A read left waiting by receiveWithin keeps the context busy, so each step runs only until its own end.
    _io.restart();
    // Handlers that are ready run even when the time is already up, which lets a wait of zero
    // still pick up a message that has arrived.
    _io.poll();
    // Runs one handler at a time and stops when the time is up or no work is left. The restart
    // above is needed because a context that has run out of work stays stopped and would return at
    // once.
    while (!ended && _io.run_one_until(until) > 0) {
    }
    return ended.has_value();
}

} // namespace fennimar::server
