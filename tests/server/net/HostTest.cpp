#include <chrono>
#include <optional>
#include <thread>

#include <boost/asio/connect.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <gmock/gmock.h>

#include "platform/core/Digest.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "server/net/Host.h"
#include "tests/support/TemporaryFolder.h"

namespace fennimar::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using testing::ElementsAre;

constexpr std::chrono::seconds LIMIT{5};

/// One connection to the host, over TLS with the host's own certificate, whose every step fails within seconds and
/// says what it waited for.
class Client {
public:
    Client(const ServerAddress& address, const std::filesystem::path& authority) {
        _tls.load_verify_file(authority.string());
        _tls.set_verify_mode(asio::ssl::verify_peer);
        const auto endpoints = tcp::resolver(_io).resolve(address.host, std::to_string(address.port));
        await("the connection", [&](auto done) { beast::get_lowest_layer(_stream).async_connect(endpoints, done); });
        await("the TLS handshake", [&](auto done) { _stream.async_handshake(asio::ssl::stream_base::client, done); });
    }

    /// Posts a form to a page of the site, and returns the answer's body.
    std::string post(std::string_view target, std::string_view form) {
        http::request<http::string_body> request(http::verb::post, target, 11);
        request.set(http::field::host, "127.0.0.1");
        request.set(http::field::content_type, "application/x-www-form-urlencoded");
        request.body() = form;
        request.prepare_payload();
        await("the request to be sent", [&](auto done) { http::async_write(_stream, request, done); });
        http::response<http::string_body> response;
        await("the answer", [&](auto done) { http::async_read(_stream, _buffer, response, done); });
        return response.body();
    }

    void openGame() {
        _game.emplace(std::move(_stream));
        await("the WebSocket handshake", [&](auto done) { _game->async_handshake("127.0.0.1", "/game", done); });
    }

    void send(const Json& message) {
        const std::string text = message.dump();
        await("a message to be sent", [&](auto done) { _game->async_write(asio::buffer(text), done); });
    }

    /// Sends without waiting, until the host stops reading; returns how many were sent.
    int flood(const Json& message, int count) {
        const std::string text = message.dump();
        for (int sent = 0; sent < count; ++sent) {
            beast::error_code error;
            _game->write(asio::buffer(text), error);
            if (error) return sent;
        }
        return count;
    }

    /// The next message, or nothing once the connection has ended, with the reason in `ending`.
    std::optional<Json> receive() {
        beast::flat_buffer buffer;
        const beast::error_code error =
            await("a message or the end of the connection", [&](auto done) { _game->async_read(buffer, done); });
        if (error) {
            ending = error;
            return std::nullopt;
        }
        return Json::read(beast::buffers_to_string(buffer.data()));
    }

    /// The operation's name, or for a reply its own.
    std::string nextName() {
        const auto message = receive();
        if (!message) return "the end";
        return (*message)["op"].text() == "reply" ? (*message)["fields"].at(0).text() : (*message)["op"].text();
    }

    beast::error_code ending;

private:
    /// Runs one step; a step that has not ended within the limit fails the test.
    template <class Start>
    beast::error_code await(std::string_view awaited, Start start) {
        std::optional<beast::error_code> result;
        start([&result](beast::error_code error, auto&&...) { result = error; });
        _io.restart();
        _io.run_for(LIMIT);
        if (!result) throw std::runtime_error(fmt::format("Waited {} s in vain for {}", LIMIT.count(), awaited));
        return *result;
    }

    asio::io_context _io;
    asio::ssl::context _tls{asio::ssl::context::tls_client};
    beast::ssl_stream<beast::tcp_stream> _stream{_io, _tls};
    beast::flat_buffer _buffer;
    std::optional<websocket::stream<beast::ssl_stream<beast::tcp_stream>>> _game;
};

/// A host on a free port of this machine, serving on its own thread.
class HostTest : public testing::Test {
protected:
    ~HostTest() override { stop(); }

    std::unique_ptr<Client> connect() {
        return std::make_unique<Client>(host->address(), deployment["CA_FILE"].text());
    }

    std::unique_ptr<Client> playerOnline() {
        const auto site = connect();
        const std::string salt = deployment["CLIENT_LOGIN_HASH"].text();
        const std::string token = "1234567";
        const std::string hash = md5Hex(md5Hex("0&" + token + "&1&" + salt) + salt);
        const Json session = Json::read(site->post(
            "/mobile/start_session.php", "id=0&isnew=1&firstname=Ann&token=" + token + "&rtime=1&hash=" + hash));
        auto player = connect();
        player->openGame();
        player->send(
            Json::object({{"op", "login"}, {"zone", "London"}, {"user", session["id"].text()}, {"password", token}}));
        EXPECT_EQ(player->nextName(), "logOK");
        return player;
    }

    void stop() {
        if (!host) return;
        host->stop();
        serving.join();
        host.reset();
    }

    TemporaryFolder folder;
    std::optional<Host> host{std::in_place, Host::Settings{.dataFolder = folder.path(), .address = {"127.0.0.1", 0}}};
    const Json deployment = Json::read(readFile(folder.path() / "deployment.json").value());
    std::thread serving{[this] { host->run(); }};
};

TEST_F(HostTest, AClientThatLeavesTooManyMessagesUnreadIsDroppedAndTheRestAreServed) {
    const auto deaf = connect();
    deaf->openGame();
    // Each is refused with the name it gave, so that the answers fill the network's buffers quickly.
    const Json login = Json::object({{"op", "login"}, {"zone", "London"}, {"user", std::string(2000, '7')}});
    const int sent = deaf->flood(login, 40'000);
    int answered = 0;
    while (deaf->receive()) ++answered;
    EXPECT_LT(answered, sent);
    EXPECT_NE(deaf->ending, websocket::error::closed) << "A dropped client is cut off, not said goodbye to";

    const auto other = connect();
    other->openGame();
    other->send(Json::object({{"op", "rooms"}}));
    EXPECT_EQ(other->nextName(), "refused");
}

TEST_F(HostTest, StoppingSaysGoodbyeBeforeClosingAndEndsTheSessionsBeforeTheServer) {
    const auto player = playerOnline();
    const auto stranger = connect();
    stranger->openGame();
    stranger->send(Json::object({{"op", "rooms"}}));
    EXPECT_EQ(stranger->nextName(), "refused");

    player->send(Json::object({{"op", "rooms"}}));
    EXPECT_EQ(player->nextName(), "rooms");
    // The stranger's connection is still open while the host goes: its session must end while the server lives.
    std::thread stopping([this] { stop(); });
    std::vector<std::string> last;
    for (std::string name; (name = player->nextName()) != "the end";) last.push_back(name);
    stopping.join();
    EXPECT_THAT(last, ElementsAre("rSD"));
    EXPECT_EQ(player->ending, websocket::error::closed) << "The goodbye was followed by " << player->ending.message();
    EXPECT_EQ(stranger->nextName(), "the end");
}

} // namespace
} // namespace fennimar::server
