/*
 * Plays a GameClient against the game server and compares the events it reports, kept as short
 * strings in order of arrival, with what the server was made to do. The GameClientTest cases reach
 * the server's rooms and people directly and step time through the frames and waits of OnlineTest.
 * The OverTheNetworkTest cases run a whole Host on a thread of its own, over loopback with
 * certificates, once by WebSocket and once by polling, and pump deliveries and timers themselves.
 * Address parsing and Host's startup errors are tested beside them.
 */
#include <source_location>
#include <thread>

#include "platform/core/Digest.h"
#include "platform/core/Files.h"
#include "platform/net/CurlTransport.h"
#include "platform/net/Web.h"
#include "platform/net/game/GameClient.h"
#include "platform/net/game/SocketTransport.h"
#include "platform/runtime/DeliveryQueue.h"
#include "platform/runtime/Timers.h"
#include "server/net/Certificate.h"
#include "server/net/Host.h"
#include "tests/support/OnlineTest.h"

namespace fennimar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

/// Writes down a client's events, and replies by their names.
class Witness : public Object {
public:
    // The default initialisers of client and events run before this body, so the client exists by
    // the time it is listened to. Each event becomes one string, which lets a test check kind,
    // order and number in one comparison: "[0]hi" said by Ann is kept as "Ann: [0]hi".
    Witness() {
        listen(*client, GameClient::CONNECTION, [this](bool success) { hear(success ? "connected" : "failed"); });
        listen(*client, GameClient::CONNECTION_LOST, [this] { hear("lost"); });
        listen(*client, GameClient::LOGOUT, [this] { hear("logged out"); });
        listen(*client, GameClient::ROOM_LIST_UPDATE, [this] { hear("rooms"); });
        listen(*client, GameClient::JOIN_ROOM, [this](const Ref<Room>& room) { hear("joined " + room->getName()); });
        listen(*client, GameClient::JOIN_ROOM_ERROR, [this] { hear("not joined"); });
        listen(*client, GameClient::EXTENSION_RESPONSE,
               [this](const ExtensionResponse& response) { hear(response.reply.name()); });
        listen(*client, GameClient::PUBLIC_MESSAGE,
               [this](const ChatMessage& said) { hear(said.sender->getVariable("realName") + ": " + said.text); });
    }

    void hear(std::string event) { events.push_back(std::move(event)); }
    bool heard(std::string_view event) const { return std::ranges::count(events, event) > 0; }

    const Ref<GameClient> client = make<GameClient>();
    std::vector<std::string> events;
};

class GameClientTest : public OnlineTest {
protected:
    // Goes through each step up to the Lobby and then empties the record, so that a test's
    // expected events begin after the login. What decides the link, such as refusesSockets, has to
    // be set before this is called.
    void logIn() {
        const server::Guest guest = local.createGuest("Ann");
        client.connect("local.test", 8080);
        waitUntil([&] { return client.isConnected(); });
        client.login("London", server::field(guest.id), guest.token);
        client.autoJoin();
        waitUntil([&] { return witness->heard("joined Lobby"); });
        witness->events.clear();
    }

    void TearDown() override {
        witness = nullptr;
        OnlineTest::TearDown();
    }

    // Must stay declared before client, which is a reference into it; once TearDown has let go of
    // the witness, client may no longer be used.
    Ref<Witness> witness = make<Witness>();
    GameClient& client = *witness->client;
};

TEST_F(GameClientTest, KeepsTheRoomItsUsersAndTheirVariablesCurrent) {
    logIn();
    server::Room& table = local.table("Camden");
    client.requestRoomList();
    client.joinRoom(table.id(), true);
    nextFrame();
    const Ref<Room> room = client.getActiveRoom();
    const int seated = room->getUserCount();
    EXPECT_TRUE(room->isGame());
    EXPECT_TRUE(client.getRoomByName("Lobby")->isLimbo());

    std::vector<std::string> seen;
    // getVariable() reads the room as it is when the event runs. Both changes are made before the
    // one frame, so hearing zebra=1 shows that the first is reported before the second is applied.
    // A removed variable reads as empty text, hence the last "zebra=".
    witness->listen(client, GameClient::ROOM_VARIABLES_UPDATE, [&](const RoomVariablesUpdate& update) {
        for (const std::string& name : update.changed) seen.push_back(name + "=" + update.room->getVariable(name));
    });
    table.setVariables({{"zebra", 1}, {"apple", "red"}});
    table.setVariables({{"zebra", std::nullopt}});
    nextFrame();
    // The listener refers to the local variable seen, so it has to go before this function
    // returns.
    witness->unlisten(client, GameClient::ROOM_VARIABLES_UPDATE);
    EXPECT_THAT(seen, ElementsAre("zebra=1", "apple=red", "zebra="));

    server::ScriptedPlayer bob(local, "Bob");
    bob.sit(table, 500);
    // A second room list must refresh the Room that the client already has rather than replace it:
    // the pointer taken earlier is compared with the client's below.
    client.requestRoomList();
    nextFrame();
    // Rooms are searched by the world's number for a user, not by the player's bob.id. It is
    // looked up while Bob is still connected, as the check after he leaves needs it too.
    const int bobsId = local.context().world.userOf(bob.id)->id();
    EXPECT_EQ(client.getRoom(table.id()), room.get());
    EXPECT_EQ(room->getUserCount(), seated + 1);
    EXPECT_FALSE(room->getUser(bobsId)->isSpectator());
    EXPECT_EQ(room->getUser(bobsId)->numberVariable("table_cash"), 500);

    bob.disconnect();
    nextFrame();
    EXPECT_EQ(room->getUser(bobsId), nullptr);

    client.logout();
    nextFrame();
    EXPECT_THAT(client.getRoomList(), IsEmpty());
    EXPECT_EQ(client.getActiveRoomId(), -1);
}

TEST_F(GameClientTest, ItsOwnDisconnectionIsReportedOnceAndBetweenFrames) {
    logIn();
    client.disconnect();
    client.disconnect();
    // Still empty, because listeners may not run inside disconnect(). The wait then lets the
    // single event through, and the server has dropped the player as well.
    EXPECT_THAT(witness->events, IsEmpty());
    wait(1);
    EXPECT_THAT(witness->events, ElementsAre("lost"));
    EXPECT_THAT(local.context().world.people(), IsEmpty());
}

TEST_F(GameClientTest, PollingLosesRepeatsAndReordersNothingWhenRequestsAndAnswersGoMissing) {
    refusesSockets = true;
    logIn();
    int polls = 0;
    // Installed after logIn(), so the login is undisturbed. Polls go round in threes: the first
    // reaches the server but its answer is lost, the second passes whole, the third is lost before
    // the server sees it. After a lost answer the server has already taken the request, so a
    // repeat that it treated as new would show a chat line twice.
    site.answerWith("game/poll", [&](const WebRequest& request) {
        if (++polls % 3 == 0) return WebResponse::failure("The request was lost");
        const std::string answer = local.answer({true, "/game/poll", request.body}).body;
        return polls % 3 == 1 ? WebResponse::failure("The answer was lost") : WebResponse{200, answer};
    });

    std::vector<std::string> expected;
    for (int line = 0; line < 40; ++line) {
        client.sendPublicMessage(fmt::format("[0]{}", line));
        expected.push_back(fmt::format("Ann: [0]{}", line));
        // At the pace at which the server hears one player's chat.
        wait(1);
    }
    wait(5);
    EXPECT_EQ(witness->events, expected);
}

TEST_F(GameClientTest, TwentySecondsOfSilenceLoseAPollingLinkAtBothEnds) {
    refusesSockets = true;
    logIn();
    // Held once the login is over: 19 seconds leave the link standing, and 2 more make 21, past
    // the limit of twenty.
    site.hold("game/poll");
    wait(19);
    EXPECT_TRUE(client.isConnected());
    wait(2);
    EXPECT_THAT(witness->events, ElementsAre("lost"));
    EXPECT_THAT(local.context().world.people(), IsEmpty());
}

TEST(ServerAddressTest, APortInTheTextHolds) {
    // The colons of a bare "::1" belong to the address, so it gains brackets and the default port;
    // in "[::1]:9" the number after the bracket is the port and outweighs 8080.
    for (const auto& [text, authority] : std::map<std::string, std::string>{
             {"game.test", "game.test:8080"},
             {"game.test:9", "game.test:9"},
             {"::1", "[::1]:8080"},
             {"[::1]:9", "[::1]:9"},
         }) {
        EXPECT_EQ(ServerAddress::parse(text, 8080).authority(), authority);
    }
}

/// A real server on a free port of this machine, and the real transports.
class OverTheNetworkTest : public testing::TestWithParam<bool> {
protected:
    // stop() makes host.run() return; without it the join in the destructor of serving would never
    // end. A test may have stopped the host already, so stop() has to bear a second call.
    ~OverTheNetworkTest() override {
        witness = nullptr;
        Instances::clear();
        host.stop();
    }

    // Has to come before the first request or connection, since it makes the transports that they
    // use. With the parameter true there is a SocketTransport and no tunnel; with false there is
    // no socket transport and the client is told to tunnel.
    void trust(const std::filesystem::path& authority) {
        make<Web>(std::make_shared<CurlTransport>(CurlTransport::Settings{.authorityFile = authority}));
        const bool overSocket = GetParam();
        if (overSocket) make<SocketTransport>(authority);
        witness->client->setTunnel({.enabled = !overSocket});
    }

    /// Fails, at the line that waited and with the events heard so far, when `done` has not come true in ten seconds.
    void runUntil(const std::function<bool()>& done, std::source_location where = std::source_location::current()) {
        constexpr double LIMIT = 10;
        // The server works on its own thread, but answers and timers reach the client here, inside
        // deliver() and runDue(), so the events are written and read on one thread.
        for (const double limit = timers().now() + LIMIT; !done() && timers().now() < limit;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            deliveries().deliver();
            timers().runDue();
        }
        // Asked once more, because the last turn may have fulfilled it just as the limit passed.
        // The failure does not end the test, which goes on to its next step.
        if (!done()) {
            ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
                << "Waited " << LIMIT << " s in vain; heard " << testing::PrintToString(witness->events);
        }
    }

    std::string createGuest(const std::string& token) {
        const std::string salt = deployment["CLIENT_LOGIN_HASH"].text();
        // For the token 1234567 the inner digest is taken of "0&1234567&1&" followed by the salt,
        // and the outer one of that digest in hex followed by the salt again. The 0 and the 1 must
        // agree with the form's fields.
        const std::string hash = md5Hex(md5Hex("0&" + token + "&1&" + salt) + salt);
        std::string id;
        web().postForm(
            deployment["BASE_URL"].text() + "mobile/start_session.php",
            {{"id", "0"}, {"isnew", "1"}, {"firstname", "Ann"}, {"token", token}, {"rtime", "1"}, {"hash", hash}},
            [&](const std::string& answer) { id = Json::read(answer)["id"].text(); });
        runUntil([&] { return !id.empty(); });
        return id;
    }

    // The order of these members matters. The host needs the folder, deployment.json can be read
    // once the host is constructed, and the thread starts after both. Destruction runs backwards,
    // so the thread is joined before the host and the folder go. Port 0 lets the system choose a
    // free one.
    TemporaryFolder folder;
    server::Host host{{.dataFolder = folder.path(), .address = {"127.0.0.1", 0}}};
    const Json deployment = Json::read(readFile(folder.path() / "deployment.json").value());
    std::jthread serving{[this] { host.run(); }};
    Ref<Witness> witness = make<Witness>();
};

TEST_P(OverTheNetworkTest, AConversationRunsFromLoginToTheServersGoodbye) {
    trust(deployment["CA_FILE"].text());
    const std::string id = createGuest("1234567");
    GameClient& client = *witness->client;
    client.connect(deployment["SERVER_IP"].text(), 8080);
    runUntil([&] { return client.isConnected(); });

    // Sent without waiting for replies, so the list at the end also proves that requests are
    // answered in the order they were made: logKO for the wrong token, logOK for the right one,
    // then the rooms, the refused room and the Lobby.
    client.login("London", id, "wrong");
    client.login("London", id, "1234567");
    client.requestRoomList();
    client.joinRoom(99'999, true);
    client.autoJoin();
    client.sendExtensionMessage("pkLogin", "gCM");
    runUntil([&] { return witness->heard("rCM"); });
    // Comes back marked [0] instead of [1], with its letters beyond ASCII intact.
    client.sendPublicMessage("[1]Grüß dich");
    runUntil([&] { return witness->events.back() != "rCM"; });
    host.stop();
    runUntil([&] { return witness->heard("lost"); });

    EXPECT_THAT(witness->events, ElementsAre("connected", "logKO", "logOK", "rooms", "not joined", "joined Lobby",
                                             "rCM", "Ann: [0]Grüß dich", "rSD", "lost"));
}

TEST_P(OverTheNetworkTest, ACertificateFromAnotherAuthorityIsRefused) {
    const TemporaryFolder elsewhere;
    // Made for the same address as the host's own certificate, so the authority is the one thing
    // that differs.
    trust(server::Certificate::in(elsewhere.path(), "127.0.0.1").file);
    witness->client->connect(deployment["SERVER_IP"].text(), 8080);
    runUntil([&] { return !witness->events.empty(); });
    EXPECT_THAT(witness->events, ElementsAre("failed"));
}

TEST_P(OverTheNetworkTest, ATrustedCertificateForAnotherHostIsRefused) {
    trust(deployment["CA_FILE"].text());
    witness->client->connect(fmt::format("localhost:{}", host.address().port), 8080);
    runUntil([&] { return !witness->events.empty(); });
    EXPECT_THAT(witness->events, ElementsAre("failed"));
}

INSTANTIATE_TEST_SUITE_P(, OverTheNetworkTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "WebSocket" : "Polling"; });

TEST(HostTest, APortOrAFolderInUseGivesAClearError) {
    const TemporaryFolder folder;
    const TemporaryFolder other;
    // Stays alive to hold both its port and its folder. Each attempt below shares just one of the
    // two with it, so each error can have one cause.
    const server::Host first({.dataFolder = folder.path(), .address = {"127.0.0.1", 0}});
    EXPECT_THAT([&] { server::Host({.dataFolder = other.path(), .address = first.address()}); },
                ThrowsMessage<std::runtime_error>(HasSubstr("Cannot listen on " + first.address().authority())));
    EXPECT_THAT(
        [&] {
            server::Host({.dataFolder = folder.path(), .address = {"127.0.0.1", 0}});
        },
        ThrowsMessage<std::runtime_error>(HasSubstr("Another server is using")));
}

} // namespace
} // namespace fennimar
