/*
 * Joins the application to a server that the fixture owns, and watches what passes between them.
 * The constructor points the configuration and the web at that server and hands in the socket
 * transport, whose hooks remember the newest line, record commands and count messages. The push
 * and cut helpers act on that line, then run a frame so that the effect arrives.
 */
#include "tests/support/OnlineTest.h"

#include "platform/runtime/Timers.h"
#include "platform/runtime/storage/Storage.h"
#include "shell/Config.h"
#include "tests/support/InProcess.h"

namespace fennimar {

OnlineTest::OnlineTest(const DeviceProfile& device) : ApplicationTest(device) {
    deployment = local.context().deployment.toJson();
    Config::load(deployment);
    site.setFallback(std::make_shared<InProcessWeb>(local));
    // powerOn() clears the services, so the transport and the timer are made again each time. The
    // count of messages runs on across links, and never equals the initial _cutAfter of -1.
    atPowerOn([this] {
        make<InProcessGame>(local, InProcessGame::Hooks{
                                       .passes = [this](const Json& message) { return note(message); },
                                       .refuses = [this] { return refusesSockets; },
                                       .opened = [this](const std::shared_ptr<server::Line>& line) { _line = line; },
                                       .cutsAfter = [this] { return ++_received == _cutAfter; },
                                   });
        timers().every(0, [this] { local.context().scheduler.advanceTo(manualTime.epochMilliseconds() / 1000.0); });
    });
}

server::Guest OnlineTest::storeGuest(const std::string& name) {
    server::Guest guest = local.createGuest(name);
    const std::string record =
        Json::object({{"userId", server::field(guest.id)}, {"password", guest.token}, {"isFacebook", false}}).dump();
    // A zero byte and the length go first, so a record of 90 bytes begins 0x00 0x5A; the one byte
    // of length allows at most 255. With parentheses instead of braces the string would be a count
    // of zero characters.
    EXPECT_TRUE(storage().write("user.txt", std::string{'\0', static_cast<char>(record.size())} + record));
    return guest;
}

server::AccountId OnlineTest::enterLobby(const std::string& name) {
    // This comes before start(), so that none of these gets through to the server. note() records
    // a command even when it is withheld, which is how the wait below can end.
    ignoredCommands.insert({"gDC", "cMB", "gSGAD"});
    const server::AccountId id = storeGuest(name).id;
    start();
    waitUntil([this] { return !sent("cMB").empty(); });
    wait(1);
    return id;
}

void OnlineTest::pushMessage(const Json& message) {
    pushText(message.dump());
}

void OnlineTest::pushText(const std::string& message) {
    const auto line = _line.lock();
    ASSERT_TRUE(line && line->isOpen()) << "The game is not connected.";
    line->send(message);
    nextFrame();
}

void OnlineTest::cutLink() {
    if (const auto line = _line.lock()) line->cut();
    nextFrame();
}

std::vector<Json> OnlineTest::sent(std::string_view command) const {
    std::vector<Json> parameters;
    for (const Json& message : _commands) {
        if (message["name"].text() == command) parameters.push_back(message["params"]);
    }
    return parameters;
}

// Commands are withheld by their name, other operations by their op. Only commands are kept for
// sent().
bool OnlineTest::note(const Json& message) {
    if (message["op"].text() == "login") _ownId = message["user"].integer();
    if (message["op"].text() != "command") return !ignoredCommands.contains(message["op"].text());
    _commands.push_back(message);
    return !ignoredCommands.contains(message["name"].text());
}

} // namespace fennimar
