/*
 * Plays real hands against a running server while another connection locks its database, stops the
 * server under that lock, and checks after the next start that the file holds what the players
 * were shown. The `RemotePlayer`s act only when `playUntil` polls them in turn on the test's own
 * thread. The order carries the test: note the chips in the accounts, take the lock, play on,
 * settle the players, stop the server, release the lock, start again. It runs once with SIGTERM
 * and once with SIGKILL.
 */
#include <chrono>
#include <csignal>
#include <map>
#include <optional>

#include <gmock/gmock.h>

#include "platform/core/Fields.h"
#include "platform/core/Json.h"
#include "server/accounts/Account.h"
#include "server/accounts/Database.h"
#include "tests/server/support/RunningServer.h"
#include "tests/support/TemporaryFolder.h"

namespace fennimar::server {
namespace {

using testing::HasSubstr;
using Clock = std::chrono::steady_clock;

/// Long enough for a few hands at each table and a whole sit-and-go, at the speed below.
constexpr std::chrono::seconds PLAY_LIMIT{120};
constexpr const char* SPEED = "20";
constexpr const char* HOME = "127.0.0.1";

/// A person at one table of the real server, over its WebSocket, who sits down with the chips given, calls every bet
/// (or at a sit-and-go goes all in), and remembers what the table last showed of their stack.
class RemotePlayer {
public:
    // Only logs in; the rest follows from the answers, in `receive` and `onReply`: logOK asks for
    // the rooms, the list leads to a join, the join to a seat, and rBI or rSGBI to the buy-in.
    RemotePlayer(const RunningServer& server, const Json& session, std::string table, double buyIn)
        : account(session["id"].integer()), _connection(server.connect(HOME)), _table(std::move(table)), _buyIn(buyIn) {
        _connection->openGame();
        const std::string zone = isInTournament() ? "SitNGo" : "London";
        send(Json::object(
            {{"op", "login"}, {"zone", zone}, {"user", session["id"].text()}, {"password", session["token"].text()}}));
    }

    /// Acts on what the table has said, waiting that long for its first word.
    void takeUp(std::chrono::milliseconds wait) {
        // Only the first receive may wait. The later ones take what has already arrived, so a
        // quiet table does not hold up the other players for long.
        for (auto message = _connection->receiveWithin(wait); message;
             message = _connection->receiveWithin(std::chrono::milliseconds::zero())) {
            receive(*message);
        }
    }
    /// At a cash table, stops being dealt in once the hand that is running, if any, ends.
    void sitOut() {
        _sittingOut = true;
        tableCommand("aSO", Json::object());
    }
    /// Whether the table has shown this player their last chips: a tournament's result, or a cash game's last hand.
    bool isSettled() const { return _result || (_sittingOut && _idleSinceSittingOut); }

    bool isInTournament() const { return _table == "Rookie Cup"; }

    const AccountId account;
    /// Seen since sitting down.
    int handsEnded = 0;
    /// The place and the prize.
    std::optional<std::pair<int, double>> tournament() const { return _result; }
    double stack() const { return _stack; }

private:
    void receive(const Json& message) {
        const std::string operation = message["op"].text();
        if (operation == "rooms") {
            for (const Json& room : message["rooms"].items()) {
                if (room["name"].text() == _table) send(Json::object({{"op", "join"}, {"room", room["id"]}}));
            }
        } else if (operation == "joined" && message["room"]["name"].text() == _table) {
            tableCommand("tSU", Json::object({{"seat", 0}}));
        } else if (operation == "roomVars") {
            onTable(message["vars"]);
        } else if (operation == "reply") {
            std::vector<std::string> fields;
            for (const Json& field : message["fields"].items()) fields.push_back(field.text());
            onReply(Reply(std::move(fields)));
        }
    }

    void onReply(const Reply& reply) {
        if (reply.name() == "logOK") {
            // `onTable` needs this id to find the player's own stack.
            _userId = reply.integer(2);
            send(Json::object({{"op", "rooms"}}));
        } else if (reply.name() == "rBI" || reply.name() == "rSGBI") {
            tableCommand("sBI", Json::object({{"buyin", _buyIn}}));
        } else if (reply.name() == "rDB") {
            const bool allIn = isInTournament();
            tableCommand("aBR", Json::object({{"id", reply.integer(7)},
                                              {"amount", allIn ? reply.number(5) : reply.number(2)},
                                              {"type", allIn ? "allin" : "call"}}));
        } else if (reply.name() == "rSGO") {
            _result = {reply.integer(2), reply.number(3)};
        }
    }

    void onTable(const Json& variables) {
        if (variables.has("cash")) {
            // Entries read `id:stack` and are split at ';'. With _userId 12, "12:400;15:800" sets
            // _stack to 400 and passes over the second entry.
            for (const std::string& entry : Fields(variables["cash"].text(), ';')) {
                const Fields seat(entry, ':');
                if (seat.integer(0) == _userId) _stack = seat.number(1);
            }
        }
        if (variables["turnProgress"].text() == "0") {
            ++handsEnded;
            // Stays false for hands that end before sitOut(), so at a cash table `isSettled` needs
            // a further hand end after it.
            _idleSinceSittingOut = _sittingOut;
        }
    }

    void tableCommand(std::string_view name, Json params) {
        send(Json::object({{"op", "command"}, {"extension", "pkExt"}, {"name", name}, {"params", std::move(params)}}));
    }

    void send(const Json& message) { _connection->send(message); }

    std::unique_ptr<TlsClient> _connection;
    std::string _table;
    double _buyIn;
    int _userId = 0;
    double _stack = 0;
    bool _sittingOut = false;
    bool _idleSinceSittingOut = false;
    // Empty until rSGO arrives, which is how the test knows that a tournament is over.
    std::optional<std::pair<int, double>> _result;
};

/// Hands at three tables and a sit-and-go, played while another program holds the database, and then a stop.
class StoppedWhileTheFileIsHeld : public testing::TestWithParam<int> {
protected:
    Json newGuest(const RunningServer& server, const std::string& name) {
        const std::string token = "token-" + name;
        // The token is added to the reply because the login sends it as the password.
        return server.signUp(HOME, name, token).set("token", token);
    }

    /// Runs the players until `done`, and fails when that takes too long.
    void playUntil(const std::function<bool()>& done, std::string_view awaited) {
        // The limit runs anew for each call. `done` is tested before the players are polled, so a
        // condition that already holds returns at once; the exception fails the test.
        for (const auto until = Clock::now() + PLAY_LIMIT; !done();) {
            if (Clock::now() > until) throw std::runtime_error("Waited in vain for " + std::string(awaited));
            for (const auto& player : players) player->takeUp(std::chrono::milliseconds(5));
        }
    }

    double chipsInFile(Database& file, AccountId account) {
        // Chips may lie in `stakes` as well as in the account. total() gives 0 for an account with
        // no stakes, where sum() would give null.
        return file.number("SELECT chips FROM accounts WHERE id = ?", account) +
               file.number("SELECT total(chips) FROM stakes WHERE account = ?", account);
    }

    TemporaryFolder folder;
    std::vector<std::unique_ptr<RemotePlayer>> players;
};

TEST_P(StoppedWhileTheFileIsHeld, TheNextStartKeepsWhatEachPlayerWasShownAndEachPrize) {
    const int stop = GetParam();
    RunningServer server(folder.path() / "data", {"--seed", "7", "--speed", SPEED});
    std::map<AccountId, double> expected;
    {
        const std::tuple<const char*, const char*, double> seats[] = {{"Ann", "Camden", 400},
                                                                      {"Bob", "Greenwich", 800},
                                                                      {"Cat", "Soho", 2000},
                                                                      {"Dan", "Rookie Cup", 0},
                                                                      {"Eve", "Rookie Cup", 0}};
        for (const auto& [name, table, buyIn] : seats) {
            players.push_back(std::make_unique<RemotePlayer>(server, newGuest(server, name), table, buyIn));
        }
        const auto allHavePlayed = [&](int hands) {
            return std::ranges::all_of(players, [&](const auto& player) { return player->handsEnded >= hands; });
        };
        // The sums below hold only if the buy-in has already left `chips`, so the accounts are
        // read after everyone has seen a hand end.
        playUntil([&] { return allHavePlayed(1); }, "a hand at every table");

        Database file(folder.path() / "data" / "fennimar.db");
        // Stakes are left out because the last stack is added later: with 600 in the account and a
        // last stack of 450, 1050 is expected.
        for (const auto& player : players)
            expected[player->account] = file.number("SELECT chips FROM accounts WHERE id = ?", player->account);
        // Keeps the server's writes out of the file until the COMMIT; the transaction itself
        // changes nothing.
        file.run("BEGIN EXCLUSIVE");
        std::map<const RemotePlayer*, int> handsBefore;
        for (const auto& player : players) handsBefore[player.get()] = player->handsEnded;
        // Counted from the lock: a cash player who had seen 2 hands by then must reach 5.
        playUntil(
            [&] {
                return std::ranges::all_of(players, [&](const auto& player) {
                    return player->isInTournament() ? player->tournament().has_value()
                                                    : player->handsEnded >= handsBefore[player.get()] + 3;
                });
            },
            "three hands at each cash table and the end of the sit-and-go");
        // Stops the stacks from moving. The tournament is already over and needs no such step.
        for (const auto& player : players) {
            if (!player->isInTournament()) player->sitOut();
        }
        playUntil([&] { return std::ranges::all_of(players, [](const auto& player) { return player->isSettled(); }); },
                  "the last hand of each player");
        for (const auto& player : players) {
            expected[player->account] += player->tournament() ? player->tournament()->second : player->stack();
        }
        // Still under the lock, so nothing that waits can reach the file on the way out.
        const int status = server.stop(stop);
        // A killed process has no chance to report, so status and output are checked for SIGTERM
        // alone.
        if (stop == SIGTERM) {
            EXPECT_EQ(status, 0);
            EXPECT_THAT(server.output(), HasSubstr("wait in fennimar.ledger")) << "A stop did not say what it kept.";
        }
        // Exactly read and write for the owner: one extra bit for group or others fails too.
        const auto journal = std::filesystem::status(folder.path() / "data" / "fennimar.ledger").permissions();
        EXPECT_EQ(journal & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        // Only after the server has gone, and before it starts again, since it must then be able
        // to write.
        file.run("COMMIT");
        players.clear();
    }
    server.start();
    // A new connection, since the one that held the lock closed with the block above.
    Database file(folder.path() / "data" / "fennimar.db");
    for (const auto& [account, chips] : expected) {
        EXPECT_EQ(chipsInFile(file, account), chips) << "account " << account;
    }
    EXPECT_EQ(server.stop(SIGTERM), 0);
    EXPECT_THAT(server.output(), Not(HasSubstr("wait in"))) << "The writes that waited were not taken up.";
}

// Anything but SIGTERM is named Kill, so a third signal needs a name of its own here: test names
// must differ.
INSTANTIATE_TEST_SUITE_P(ByTermAndByKill, StoppedWhileTheFileIsHeld, testing::Values(SIGTERM, SIGKILL),
                         [](const auto& stop) { return stop.param == SIGTERM ? "Term" : "Kill"; });

} // namespace
} // namespace fennimar::server
