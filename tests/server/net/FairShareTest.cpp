/*
 * A running server is reached over real sockets from many loopback addresses, each playing the
 * part of a separate machine. The tests push one address, one account or the data folder to its
 * bound and then check two things: that the refusal says so, with a waiting time or a clear text,
 * and that players elsewhere are still served. Time here is real, so waits and deadlines are kept
 * short and loops have an end.
 */
#include <chrono>
#include <fstream>
#include <set>
#include <thread>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include "server/core/Limits.h"
#include "server/core/Replies.h"
#include "tests/server/support/RunningServer.h"
#include "tests/support/TemporaryFolder.h"

namespace fennimar::server {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using testing::HasSubstr;

// The answer code for a request that is held back for a while; the tests expect a waiting time
// beside it.
constexpr int HELD = 10;

std::string nameOf(const Json& reply) {
    return reply["fields"].at(0).text();
}

/// Fills the data folder almost to the brim without using the disk: a file with a hole the size of what it lacks.
void fillUploads(const std::filesystem::path& data, std::uintmax_t bytes) {
    const std::filesystem::path folder = data / "images/uploads/userWallPosts";
    std::filesystem::create_directories(folder);
    const std::filesystem::path filler = folder / "0_0.jpg";
    // One byte is written and the file is then stretched to its full size. The stretch reads as
    // zeros and counts towards the size, but takes up hardly any disk where the file system
    // supports holes.
    std::ofstream(filler).put('\xFF');
    std::filesystem::resize_file(filler, bytes);
}

/// A plain connection that never says a word: no TLS handshake, no request.
std::unique_ptr<tcp::socket> idleConnection(asio::io_context& io, const ServerAddress& to, const std::string& from) {
    auto socket = std::make_unique<tcp::socket>(io, tcp::v4());
    // Binding before connecting chooses the address that the server sees; port 0 leaves the port
    // to the system.
    socket->bind({asio::ip::make_address(from), 0});
    socket->connect({asio::ip::make_address(to.host), static_cast<unsigned short>(to.port)});
    return socket;
}

/// Whether the server has closed the connection within the time.
bool isClosedWithin(tcp::socket& socket, std::chrono::seconds limit) {
    // The cast holds because the sockets passed in were made directly on an io_context.
    asio::io_context& io = static_cast<asio::io_context&>(socket.get_executor().context());
    std::array<char, 1> byte{};
    std::optional<boost::system::error_code> ending;
    asio::async_read(socket, asio::buffer(byte), [&](auto error, std::size_t) { ending = error; });
    // A context that has run out of work stays stopped, and would return at once without the
    // restart.
    io.restart();
    io.run_for(limit);
    // The handler writes to locals of this function, so a read still pending must be cancelled and
    // its handler run before returning. The cancelled read ends with another error than eof, and
    // the answer is then false.
    if (!ending) socket.cancel();
    io.restart();
    io.run();
    return ending && *ending == asio::error::eof;
}

/// A shared picture of that many bytes, in the name of the guest whose web session is given.
TlsClient::Answer share(const RunningServer& server, const std::string& from, const Json& guest, int number,
                        std::size_t bytes) {
    const Form query{{"filename", fmt::format("images/uploads/userWallPosts/{}_{}.jpg", guest["id"].text(), number)},
                     {"ulid", guest["ulid"].text()}};
    // The size includes the three signature bytes, so the body has exactly the number of bytes
    // that the limits are measured against.
    std::string picture = "\xFF\xD8\xFF";
    picture.resize(bytes, 'j');
    return server.connect(from)->post("/upload_image.php?" + query.encode(), picture, "application/octet-stream");
}

class FairShareTest : public testing::Test {
protected:
    // The folder is declared before the server so that it exists first and is removed last, after
    // the server has gone.
    TemporaryFolder folder;
    RunningServer server{folder.path() / "data"};
};

TEST_F(FairShareTest, WhileOneAddressGuessesTheOwnerAndThoseWhoPlayedThereBeforeGetInAtOnce) {
    // Ann's home is one address, while Bob signs up at the very one that the guesses will come
    // from. That makes him a player already known there.
    const Json ann = server.signUp("127.0.0.1", "Ann", "1234567");
    const Json bob = server.signUp("127.0.0.9", "Bob", "7654321");
    const std::string annId = ann["id"].text();

    // The guesser keeps on until the server makes it wait a few seconds before hearing it again.
    int held = 0;
    for (int guess = 0; guess < 1'000; ++guess) {
        const Json answer = server.signIn("127.0.0.9", annId, field(2'000'000 + guess));
        ASSERT_FALSE(answer["success"].flag());
        if (answer["code"].integer() == HELD) ++held;
        // Stopping at a wait of 4 or more leaves time for the checks that follow, which must still
        // fall within the wait. The loop's own bound ends the test if no such wait ever comes.
        if (answer["wait"].number() >= 4) break;
    }
    EXPECT_GT(held, 0);

    // Even the right token is held there, and says so.
    const Json refused = server.signIn("127.0.0.9", annId, "1234567");
    EXPECT_EQ(refused["code"].integer(), HELD);
    EXPECT_GT(refused["wait"].number(), 0);
    // The game connection is held as well, not just the web form, and has its own way of saying
    // so: a text in field 2 and the wait in field 4.
    const Json login = server.logIn("127.0.0.9", annId, "1234567");
    EXPECT_EQ(login["fields"].at(2).text(), "try later");
    EXPECT_GT(login["fields"].at(4).number(), 0);

    // Three sign-ins must pass at the same moment: the account from its home address, the account
    // from an address not seen before, and another account from the guesser's address. So the hold
    // belongs to the pair of account and address.
    EXPECT_TRUE(server.signIn("127.0.0.1", annId, "1234567")["success"].flag()) << "the owner, at home";
    EXPECT_EQ(nameOf(server.logIn("127.0.0.1", annId, "1234567")), "logOK");
    EXPECT_TRUE(server.signIn("127.0.0.2", annId, "1234567")["success"].flag()) << "the owner, on the road";
    EXPECT_TRUE(server.signIn("127.0.0.9", bob["id"].text(), "7654321")["success"].flag()) << "Bob, at the guesser's";
    EXPECT_EQ(nameOf(server.logIn("127.0.0.9", bob["id"].text(), "7654321")), "logOK");
}

TEST_F(FairShareTest, FourteenPlayersNamedSamAllSignInWhileOthersSignUpUnderTheSameName) {
    for (int decoy = 0; decoy < 8; ++decoy) server.signUp("127.0.0.66", "Sam", field(3'000'000 + decoy));

    // Fourteen players share five addresses: 0, 5 and 10 come from the first, and 4 and 9 from the
    // last. Name and address therefore do not tell them apart; the token has to.
    const auto addressOf = [](int sam) { return "127.0.1." + field(1 + sam % 5); };
    const auto tokenOf = [](int sam) { return field(4'000'000 + sam); };
    std::vector<std::string> sams;
    for (int sam = 0; sam < 14; ++sam) {
        const Json signedUp = server.signUp(addressOf(sam), "Sam", tokenOf(sam));
        ASSERT_TRUE(signedUp["success"].flag()) << sam;
        EXPECT_EQ(server.signUp(addressOf(sam), "Sam", tokenOf(sam))["id"], signedUp["id"])
            << "a repeated request is one account";
        sams.push_back(signedUp["id"].text());
    }
    for (int sam = 0; sam < 14; ++sam) {
        EXPECT_TRUE(server.signIn(addressOf(sam), sams[sam], tokenOf(sam))["success"].flag()) << sam;
        EXPECT_EQ(nameOf(server.logIn(addressOf(sam), sams[sam], tokenOf(sam))), "logOK") << sam;
    }
    // A set drops duplicates, so 14 entries mean that no two players were given the same account.
    const std::set<std::string> accounts(sams.begin(), sams.end());
    EXPECT_EQ(accounts.size(), 14);
    // The name and token are those of the first Sam, but the address is not, so the request must
    // not count as a repetition of his.
    EXPECT_FALSE(accounts.contains(server.signUp("127.0.0.66", "Sam", "4000000")["id"].text()))
        << "a name and a token from elsewhere make an account of their own";
}

TEST_F(FairShareTest, NewGuestsFromOneAddressStopAtTheirBoundAndSayForHowLong) {
    // Fills the hourly bound exactly; every one of these has to succeed, or the refusal after the
    // loop would prove nothing.
    for (int guest = 0; guest < static_cast<int>(Limits::NEW_GUESTS_AN_HOUR); ++guest) {
        ASSERT_TRUE(server.signUp("127.0.2.1", "Guest" + field(guest), field(5'000'000 + guest))["success"].flag());
    }
    const Json refused = server.signUp("127.0.2.1", "OneTooMany", "5999999");
    EXPECT_EQ(refused["code"].integer(), HELD);
    EXPECT_GT(refused["wait"].number(), 0);
    // The token is the one just refused, so only the other address can make the difference.
    EXPECT_TRUE(server.signUp("127.0.2.2", "Neighbour", "5999999")["success"].flag());
}

TEST_F(FairShareTest, UploadsFromOneAddressStopAtItsShareWithAClearAnswer) {
    // This is 7 MiB, large enough to reach the daily share in few uploads.
    constexpr std::size_t PICTURE = 7 << 20;
    const Json hoarder = server.signUp("127.0.3.1", "Hoarder", "6000001");
    int stored = 0;
    // The loop below counts pictures until the first answer that is not 200, with a new number for
    // each since names are not reused. The division rounds down: a share of 50 MiB would take 7
    // pictures and leave 1 MiB over.
    TlsClient::Answer answer{};
    while ((answer = share(server, "127.0.3.1", hoarder, stored + 1, PICTURE)).status == 200) ++stored;
    EXPECT_EQ(stored, static_cast<int>(Limits::UPLOAD_BYTES_A_DAY / PICTURE));
    EXPECT_EQ(answer.status, 429);
    EXPECT_THAT(answer.body, HasSubstr("Too many pictures from this address"));

    const Json other = server.signUp("127.0.3.2", "Sharer", "6000002");
    EXPECT_EQ(share(server, "127.0.3.2", other, 1, PICTURE).status, 200);
}

TEST(FairShare, UploadsStopWhenTheDataFolderHoldsItsTotal) {
    const TemporaryFolder folder;
    // Leaves 1 MiB free before the server starts on the folder. The 2 MiB picture is refused, and
    // the half MiB after it fits, so a refusal must not close the folder to smaller ones.
    fillUploads(folder.path() / "data", Limits::UPLOAD_SPACE - (1 << 20));
    const RunningServer server(folder.path() / "data");
    const Json sharer = server.signUp("127.0.3.3", "Sharer", "6000003");
    const auto answer = share(server, "127.0.3.3", sharer, 1, 2 << 20);
    EXPECT_EQ(answer.status, 507);
    EXPECT_THAT(answer.body, HasSubstr("no room"));
    EXPECT_EQ(share(server, "127.0.3.3", sharer, 2, 1 << 19).status, 200) << "what still fits goes in";
}

TEST_F(FairShareTest, IdleConnectionsNeitherShutTheDoorNorStay) {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    // The test holds its own end of every connection, so it raises its limit of open files as far
    // as the system lets it, and gives up if that is not enough.
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    ASSERT_GE(limit.rlim_cur, 2'000) << "this test holds 1,100 connections";

    // More than the usual limit of open files, from twenty machines, none more than its share.
    asio::io_context io;
    // The sockets refer to io, which is declared before them and so is destroyed after them.
    std::vector<std::unique_ptr<tcp::socket>> idle;
    constexpr int IDLE = 1'100;
    for (int connection = 0; connection < IDLE; ++connection) {
        // Spread over 20 addresses, the 1,100 connections make 55 for each, which must stay within
        // one address's share.
        idle.push_back(idleConnection(io, server.address(), "127.0.5." + field(1 + connection % 20)));
    }
    // Timed once the server holds them all, however slowly this build takes them in.
    const auto holding = Clock::now() + std::chrono::seconds(30);
    // The deadline keeps a server that never takes them all from hanging the test; the assertion
    // after the loop then reports it.
    while (server.openFiles() < IDLE && Clock::now() < holding)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_GE(server.openFiles(), IDLE);
    const auto start = Clock::now();
    const Json guest = server.signUp("127.0.0.1", "Punctual", "7000001");
    ASSERT_TRUE(guest["success"].flag());
    EXPECT_EQ(nameOf(server.logIn("127.0.0.1", guest["id"].text(), "7000001")), "logOK");
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(2));

    EXPECT_TRUE(isClosedWithin(*idle.front(), std::chrono::seconds(10))) << "a handshake that dawdles is dropped";

    // One address may hold only so many.
    std::vector<std::unique_ptr<tcp::socket>> crowd;
    // One more than 64, so the last has to be over the share if the first are still held.
    for (int connection = 0; connection < 65; ++connection) {
        crowd.push_back(idleConnection(io, server.address(), "127.0.6.1"));
    }
    EXPECT_TRUE(isClosedWithin(*crowd.back(), std::chrono::seconds(1)));
    // The wait must stay short: this connection is idle too and would in time be dropped like
    // those above, which would look the same as being over the share.
    EXPECT_FALSE(isClosedWithin(*crowd.front(), std::chrono::seconds(1)));
}

} // namespace
} // namespace fennimar::server
