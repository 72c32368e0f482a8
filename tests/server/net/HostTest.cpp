/*
 * Runs a real host behind TLS and speaks to it as players' clients do, to check how it ends
 * connections: one that stops reading, and those still open when it shuts down. The fixture builds
 * the host on a temporary folder, reads the CA file and login salt from the `deployment.json`
 * found there, and only then starts the serving thread. `stop()` takes this apart again: the
 * serving loop first, then the thread, then the host.
 */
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
#include "tests/server/support/TlsClient.h"
#include "tests/support/TemporaryFolder.h"

namespace fennimar::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using testing::ElementsAre;

/// A host on a free port of this machine, serving on its own thread.
class HostTest : public testing::Test {
protected:
    ~HostTest() override { stop(); }

    std::unique_ptr<TlsClient> connect() {
        return std::make_unique<TlsClient>(host->address(), deployment["CA_FILE"].text());
    }

    std::unique_ptr<TlsClient> playerOnline() {
        const auto site = connect();
        const std::string salt = deployment["CLIENT_LOGIN_HASH"].text();
        const std::string token = "1234567";
        // The id `0` and the token are hashed exactly as the form below sends them, so a change to
        // either has to be made in both places.
        const std::string hash = md5Hex(md5Hex("0&" + token + "&1&" + salt) + salt);
        const Json session =
            Json::read(site->post("/mobile/start_session.php",
                                  "id=0&isnew=1&firstname=Ann&token=" + token + "&rtime=1&hash=" + hash)
                           .body);
        auto player = connect();
        player->openGame();
        player->send(
            Json::object({{"op", "login"}, {"zone", "London"}, {"user", session["id"].text()}, {"password", token}}));
        EXPECT_EQ(player->nextName(), "logOK");
        return player;
    }

    void stop() {
        // An empty `host` means that this has already run, so the destructor may call it again
        // after a test has stopped the host itself. The thread is joined before the reset because
        // it is inside `host->run()` until then.
        if (!host) return;
        host->stop();
        serving.join();
        host.reset();
    }

    // The order of these members matters: the host needs its folder, `deployment` reads a file
    // that is there once the host is built, and the thread must come last because it uses the host
    // at once.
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
    // If every login had been answered, the two counts would be equal.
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
    // Stopping runs on a second thread so that this one can read what the player is sent
    // meanwhile. `last` collects each name up to the end of the connection.
    std::vector<std::string> last;
    for (std::string name; (name = player->nextName()) != "the end";) last.push_back(name);
    stopping.join();
    EXPECT_THAT(last, ElementsAre("rSD"));
    EXPECT_EQ(player->ending, websocket::error::closed) << "The goodbye was followed by " << player->ending.message();
    EXPECT_EQ(stranger->nextName(), "the end");
}

} // namespace
} // namespace fennimar::server
