#include <chrono>
#include <csignal>
#include <deque>
#include <map>
#include <optional>

#include <boost/asio/connect.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>

#include "platform/core/Digest.h"
#include "platform/core/Fields.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Numbers.h"
#include "server/accounts/Account.h"
#include "server/accounts/Database.h"
#include "tests/support/TemporaryFolder.h"

extern char** environ;

namespace fennimar::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using testing::HasSubstr;
using Clock = std::chrono::steady_clock;

constexpr std::chrono::seconds STEP_LIMIT{10};
/// Long enough for a few hands at each table and a whole sit-and-go, at the speed below.
constexpr std::chrono::seconds PLAY_LIMIT{120};
constexpr const char* SPEED = "20";

/// The built server program on a free port of this machine, with its errors in a file beside the data folder.
class ServerProgram {
public:
    explicit ServerProgram(const std::filesystem::path& folder) : _errors(folder / "said") {
        int output[2];
        if (::pipe(output) != 0) throw std::runtime_error("No pipe for the server's output");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, _errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const std::string program = (programFolder() / "fennimar-server").string();
        const std::string data = (folder / "data").string();
        const std::vector<const char*> arguments{program.c_str(), "--data", data.c_str(), "--listen", "127.0.0.1:0",
                                                 "--seed",        "7",      "--speed",    SPEED,      nullptr};
        const int spawned = posix_spawn(&_process, program.c_str(), &actions, nullptr,
                                        const_cast<char* const*>(arguments.data()), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(output[1]);
        if (spawned != 0) throw std::runtime_error("Cannot start " + program);

        std::string told;
        for (const auto until = Clock::now() + STEP_LIMIT; told.find('\n') == std::string::npos;) {
            pollfd waiting{.fd = output[0], .events = POLLIN};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
            char buffer[256];
            const ssize_t got = left > 0 && ::poll(&waiting, 1, static_cast<int>(left)) > 0
                                    ? ::read(output[0], buffer, sizeof buffer)
                                    : 0;
            if (got <= 0) break;
            told.append(buffer, static_cast<std::size_t>(got));
        }
        ::close(output[0]);
        if (!told.starts_with("listening on 127.0.0.1:")) {
            throw std::runtime_error("The server did not start: " + told + errors());
        }
        port = toInteger(told.substr(told.rfind(':') + 1));
    }
    ServerProgram(const ServerProgram&) = delete;
    ~ServerProgram() {
        if (_process == 0) return;
        ::kill(_process, SIGKILL);
        ::waitpid(_process, nullptr, 0);
    }

    /// Its exit status, or -1 when a signal ended it.
    int stop(int signal) {
        ::kill(_process, signal);
        int status = 0;
        ::waitpid(std::exchange(_process, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string errors() const { return readFile(_errors).value_or(""); }

    int port = 0;

private:
    std::filesystem::path _errors;
    pid_t _process = 0;
};

/// A person at one table of the real server, over its WebSocket, who sits down with the chips given, calls every bet
/// (or at a sit-and-go goes all in), and remembers what the table last showed of their stack.
class RemotePlayer {
public:
    RemotePlayer(asio::io_context& io, asio::ssl::context& tls, int port, const Json& session, std::string table,
                 double buyIn)
        : account(session["id"].integer()), _socket(io, tls), _table(std::move(table)), _buyIn(buyIn) {
        beast::get_lowest_layer(_socket).expires_after(STEP_LIMIT);
        beast::get_lowest_layer(_socket).connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port));
        _socket.next_layer().handshake(asio::ssl::stream_base::client);
        _socket.handshake("127.0.0.1", "/game");
        beast::get_lowest_layer(_socket).expires_never();
        const std::string zone = isInTournament() ? "SitNGo" : "London";
        send(Json::object(
            {{"op", "login"}, {"zone", zone}, {"user", session["id"].text()}, {"password", session["token"].text()}}));
        read();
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
    void read() {
        _socket.async_read(_buffer, [this](beast::error_code error, std::size_t) {
            if (error) return;
            receive(Json::read(beast::buffers_to_string(_buffer.data())));
            _buffer.clear();
            read();
        });
    }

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
            for (const std::string& entry : Fields(variables["cash"].text(), ';')) {
                const Fields seat(entry, ':');
                if (seat.integer(0) == _userId) _stack = seat.number(1);
            }
        }
        if (variables["turnProgress"].text() == "0") {
            ++handsEnded;
            _idleSinceSittingOut = _sittingOut;
        }
    }

    void tableCommand(std::string_view name, Json params) {
        send(Json::object({{"op", "command"}, {"extension", "pkExt"}, {"name", name}, {"params", std::move(params)}}));
    }

    void send(const Json& message) {
        _outgoing.push_back(message.dump());
        if (_outgoing.size() == 1) writeNext();
    }

    void writeNext() {
        if (_outgoing.empty()) return;
        _socket.async_write(asio::buffer(_outgoing.front()), [this](beast::error_code error, std::size_t) {
            if (error) return;
            _outgoing.pop_front();
            writeNext();
        });
    }

    websocket::stream<beast::ssl_stream<beast::tcp_stream>> _socket;
    std::string _table;
    double _buyIn;
    int _userId = 0;
    double _stack = 0;
    bool _sittingOut = false;
    bool _idleSinceSittingOut = false;
    std::optional<std::pair<int, double>> _result;
    beast::flat_buffer _buffer;
    std::deque<std::string> _outgoing;
};

/// Hands at three tables and a sit-and-go, played while another program holds the database, and then a stop.
class StoppedWhileTheFileIsHeld : public testing::TestWithParam<int> {
protected:
    Json newGuest(int port, const std::string& name) {
        const Json deployment = Json::read(readFile(folder.path() / "data" / "deployment.json").value());
        const std::string salt = deployment["CLIENT_LOGIN_HASH"].text();
        const std::string token = "token-" + name;
        const std::string hash = md5Hex(md5Hex("0&" + token + "&1&" + salt) + salt);
        asio::ssl::context tls{asio::ssl::context::tls_client};
        beast::ssl_stream<beast::tcp_stream> site(io, tls);
        beast::get_lowest_layer(site).expires_after(STEP_LIMIT);
        beast::get_lowest_layer(site).connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port));
        site.handshake(asio::ssl::stream_base::client);
        http::request<http::string_body> request(http::verb::post, "/mobile/start_session.php", 11);
        request.set(http::field::host, "127.0.0.1");
        request.set(http::field::content_type, "application/x-www-form-urlencoded");
        request.body() = "id=0&isnew=1&firstname=" + name + "&token=" + token + "&rtime=1&hash=" + hash;
        request.prepare_payload();
        http::write(site, request);
        beast::flat_buffer buffer;
        http::response<http::string_body> response;
        http::read(site, buffer, response);
        return Json::read(response.body()).set("token", token);
    }

    /// Runs the players until `done`, and fails when that takes too long.
    void playUntil(const std::function<bool()>& done, std::string_view awaited) {
        for (const auto until = Clock::now() + PLAY_LIMIT; !done();) {
            if (Clock::now() > until) throw std::runtime_error("Waited in vain for " + std::string(awaited));
            io.run_for(std::chrono::milliseconds(50));
        }
    }

    double chipsInFile(Database& file, AccountId account) {
        return file.number("SELECT chips FROM accounts WHERE id = ?", account) +
               file.number("SELECT total(chips) FROM stakes WHERE account = ?", account);
    }

    TemporaryFolder folder;
    asio::io_context io;
};

TEST_P(StoppedWhileTheFileIsHeld, TheNextStartKeepsWhatEachPlayerWasShownAndEachPrize) {
    const int stop = GetParam();
    std::map<AccountId, double> expected;
    std::vector<std::unique_ptr<RemotePlayer>> players;
    {
        ServerProgram server(folder.path());
        asio::ssl::context tls{asio::ssl::context::tls_client};
        tls.load_verify_file((folder.path() / "data" / "certificate.pem").string());
        tls.set_verify_mode(asio::ssl::verify_peer);
        const std::tuple<const char*, const char*, double> seats[] = {{"Ann", "Camden", 400},
                                                                      {"Bob", "Greenwich", 800},
                                                                      {"Cat", "Soho", 2000},
                                                                      {"Dan", "Rookie Cup", 0},
                                                                      {"Eve", "Rookie Cup", 0}};
        for (const auto& [name, table, buyIn] : seats) {
            players.push_back(
                std::make_unique<RemotePlayer>(io, tls, server.port, newGuest(server.port, name), table, buyIn));
        }
        const auto allHavePlayed = [&](int hands) {
            return std::ranges::all_of(players, [&](const auto& player) { return player->handsEnded >= hands; });
        };
        playUntil([&] { return allHavePlayed(1); }, "a hand at every table");

        Database file(folder.path() / "data" / "fennimar.db");
        for (const auto& player : players)
            expected[player->account] = file.number("SELECT chips FROM accounts WHERE id = ?", player->account);
        file.run("BEGIN EXCLUSIVE");
        std::map<const RemotePlayer*, int> handsBefore;
        for (const auto& player : players) handsBefore[player.get()] = player->handsEnded;
        playUntil(
            [&] {
                return std::ranges::all_of(players, [&](const auto& player) {
                    return player->isInTournament() ? player->tournament().has_value()
                                                    : player->handsEnded >= handsBefore[player.get()] + 3;
                });
            },
            "three hands at each cash table and the end of the sit-and-go");
        for (const auto& player : players) {
            if (!player->isInTournament()) player->sitOut();
        }
        playUntil([&] { return std::ranges::all_of(players, [](const auto& player) { return player->isSettled(); }); },
                  "the last hand of each player");
        for (const auto& player : players) {
            expected[player->account] += player->tournament() ? player->tournament()->second : player->stack();
        }
        const int status = server.stop(stop);
        if (stop == SIGTERM) {
            EXPECT_EQ(status, 0);
            EXPECT_THAT(server.errors(), HasSubstr("wait in fennimar.ledger")) << "A stop did not say what it kept.";
        }
        const auto journal = std::filesystem::status(folder.path() / "data" / "fennimar.ledger").permissions();
        EXPECT_EQ(journal & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        file.run("COMMIT");
        players.clear();
    }
    ServerProgram again(folder.path());
    Database file(folder.path() / "data" / "fennimar.db");
    for (const auto& [account, chips] : expected) {
        EXPECT_EQ(chipsInFile(file, account), chips) << "account " << account;
    }
    EXPECT_EQ(again.stop(SIGTERM), 0);
    EXPECT_THAT(again.errors(), Not(HasSubstr("wait in"))) << "The writes that waited were not taken up.";
}

INSTANTIATE_TEST_SUITE_P(ByTermAndByKill, StoppedWhileTheFileIsHeld, testing::Values(SIGTERM, SIGKILL),
                         [](const auto& stop) { return stop.param == SIGTERM ? "Term" : "Kill"; });

} // namespace
} // namespace fennimar::server
