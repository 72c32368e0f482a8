#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Form.h"
#include "server/core/Connection.h"
#include "server/core/Context.h"
#include "server/protocol/Http.h"
#include "tests/support/TemporaryFolder.h"

namespace fennimar::server {

class Server;
class Session;

/// A game connection without a socket. Its two functions must not call the server.
class Line final : public Connection {
public:
    Line(Server& server, std::function<void(std::string)> onMessage, std::function<void()> onClosed);
    ~Line() override;

    void toServer(std::string_view message);
    /// As when the network fails.
    void cut();
    bool isOpen() const { return _open; }

    void send(std::string message) override;
    void close() override;

private:
    std::function<void(std::string)> _onMessage;
    std::function<void()> _onClosed;
    bool _open = true;
    std::unique_ptr<Session> _session;
};

struct Guest {
    AccountId id = 0;
    std::string token;
    /// The web session ("ulid") that signing in opened.
    std::string session;
};

/// The real server in this process, with a fixed seed and a clock that the test moves.
class LocalServer {
public:
    /// Noon UTC on 1 March 2024.
    static constexpr double START = 1'709'294'400;

    LocalServer();
    ~LocalServer();

    /// Everything that the server knows, to look at or to arrange: `context().accounts.credit(id, 500)`.
    Context& context();
    Room& table(std::string_view name);

    void advance(double seconds) { context().scheduler.advance(seconds); }
    /// Lets time pass until `done`; throws when that takes longer than `seconds` or nothing is left to happen.
    void runUntil(const std::function<bool()>& done, double seconds = 60);
    /// The server's own file, for another connection to read what it has kept.
    std::filesystem::path databaseFile() const { return _folder->path() / "fennimar.db"; }
    /// Sends "rSD" to everyone, and closes their connections.
    void shutDown();
    /// Starts again from a copy of the files as they are now, as if the process had been killed.
    void killAndRestart();

    std::shared_ptr<Line> connect(std::function<void(std::string)> onMessage, std::function<void()> onClosed);
    HttpResponse answer(const HttpRequest& request);
    HttpResponse get(const std::string& path) { return answer({.target = "/" + path}); }
    HttpResponse post(const std::string& path, const Form& form) { return answer({true, "/" + path, form.encode()}); }

    /// Posts "start_session.php" with these fields, a time and the right hash.
    Json startSession(Form form);
    Guest createGuest(const std::string& name);
    /// The signature of a request.
    std::string sign(const std::string& text);

private:
    void start(double now);
    void stop();

    std::unique_ptr<TemporaryFolder> _folder = std::make_unique<TemporaryFolder>();
    std::unique_ptr<Server> _server;
    std::vector<std::weak_ptr<Line>> _lines;
    int _guests = 0;
};

} // namespace fennimar::server
