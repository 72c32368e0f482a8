/*
 * Runs the server inside the test process, on a temporary folder, with lines in place of sockets:
 * each one passes messages on by plain function calls. A line owns its session, and the server's
 * holder keeps weak references to the lines so that it can cut those still alive before the server
 * goes. The clock begins at a fixed time and moves as the test drives the scheduler. A restart
 * carries the files and the time over to a new server, but no connections.
 */
#include "tests/server/support/LocalServer.h"

#include "platform/core/Digest.h"
#include "platform/core/Files.h"
#include "server/Server.h"

namespace fennimar::server {

// The session is the last member, so both functions and the open flag are ready if the server
// sends something while it connects.
Line::Line(Server& server, std::function<void(std::string)> onMessage, std::function<void()> onClosed)
    : _onMessage(std::move(onMessage)), _onClosed(std::move(onClosed)), _session(server.connect(*this)) {}

Line::~Line() {
    // Closed first, so that nothing the session sends as it ends reaches an owner that may be half
    // destroyed.
    _open = false;
    if (_session) _session->end();
}

void Line::toServer(std::string_view message) {
    if (_open) _session->receive(message);
}

void Line::cut() {
    // Closing before the session ends means that its parting messages are lost, as on a broken
    // network. Dropping the session afterwards keeps the destructor from ending it twice.
    close();
    if (_session) _session->end();
    _session.reset();
}

void Line::send(std::string message) {
    if (_open) _onMessage(std::move(message));
}

void Line::close() {
    // The exchange lets the callback run once at most, whichever side closes first.
    if (std::exchange(_open, false)) _onClosed();
}

LocalServer::LocalServer() {
    start(START);
}

LocalServer::~LocalServer() {
    stop();
}

void LocalServer::start(double now) {
    _server = std::make_unique<Server>(ContextSettings{
        .database = databaseFile(),
        .now = now,
        .seed = 1,
        .deployment = Deployment::open({"local.test", 8080}, _folder->path(), programFolder() / "../assets/web"),
    });
}

void LocalServer::stop() {
    // Sessions must be gone before the server they belong to is destroyed, and cut() releases them
    // even where a test still holds the line.
    for (const auto& weak : std::exchange(_lines, {})) {
        if (const auto line = weak.lock()) line->cut();
    }
    _server.reset();
}

Context& LocalServer::context() {
    return _server->context();
}

Room& LocalServer::table(std::string_view name) {
    for (const std::string_view zone : ZONE_NAMES) {
        for (Room* room : context().world.roomsIn(*zoneNamed(zone))) {
            if (room->name() == name) return *room;
        }
    }
    throw std::invalid_argument("There is no table called " + std::string(name));
}

void LocalServer::runUntil(const std::function<bool()>& done, double seconds) {
    const double limit = context().scheduler.now() + seconds;
    // Jumps from one due event to the next and asks again after each. With 60 seconds allowed, an
    // event due in 61 is not run: the call throws instead.
    while (!done()) {
        const auto due = context().scheduler.nextDue();
        if (!due || *due > limit) throw std::runtime_error("the server has stalled");
        context().scheduler.advanceTo(*due);
    }
}

void LocalServer::shutDown() {
    _server->shutDown();
}

void LocalServer::killAndRestart() {
    auto copy = std::make_unique<TemporaryFolder>();
    // The copy is taken before stop(), because ending the sessions may change the files, and a
    // killed process would have had no chance to do that.
    std::filesystem::copy(_folder->path(), copy->path(), std::filesystem::copy_options::recursive);
    const double now = context().scheduler.now();
    stop();
    _folder = std::move(copy);
    start(now);
}

std::shared_ptr<Line> LocalServer::connect(std::function<void(std::string)> onMessage, std::function<void()> onClosed) {
    auto line = std::make_shared<Line>(*_server, std::move(onMessage), std::move(onClosed));
    _lines.push_back(line);
    return line;
}

HttpResponse LocalServer::answer(const HttpRequest& request) {
    return _server->answer(request);
}

std::string LocalServer::sign(const std::string& text) {
    const std::string& salt = context().deployment.requestSalt;
    return md5Hex(md5Hex(text + salt) + salt);
}

Json LocalServer::startSession(Form form) {
    // The time must be set before the hash, which covers it. For the first guest at START the
    // signed text is "0&7000001&1709294400000&".
    form.set("rtime", field(context().scheduler.wholeSeconds() * 1000));
    form.set("hash", sign(form.text("id") + "&" + form.text("token") + "&" + form.text("rtime") + "&"));
    return Json::read(post("mobile/start_session.php", form).body);
}

Guest LocalServer::createGuest(const std::string& name) {
    // The count outlives a restart, so a guest created afterwards does not get an earlier one's
    // token.
    const std::string token = field(7'000'000 + ++_guests);
    const Json session =
        startSession({{"id", "0"}, {"isfb", "0"}, {"isnew", "1"}, {"token", token}, {"firstname", name}});
    if (!session["success"].flag()) throw std::invalid_argument("No guest can be called " + name);
    return {session["id"].integer(), token, session["ulid"].text()};
}

} // namespace fennimar::server
