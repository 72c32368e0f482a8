#pragma once

#include <set>

#include "tests/server/support/ScriptedPlayer.h"
#include "tests/support/ApplicationTest.h"

namespace fennimar {

/// The whole game against the real server, both in this process and on the test's clock.
///
///     TEST_F(OnlineTest, ABuddyRequestCanBeAccepted) {
///         const auto own = enterLobby("Ann");
///         server::ScriptedPlayer bob(local, "Bob");
///         bob.command("sAB", {{"id", own}});
///         waitFor("Bob sent you a buddy request");
///     }
///
/// Web requests go to the server unless `site` has a rule for them: `site.fail("")` takes the web down, and
/// `site.answer("check_logins.php", …)` closes the gate.
class OnlineTest : public ApplicationTest {
protected:
    explicit OnlineTest(const DeviceProfile& device = DESKTOP);

    /// Opens a guest's account and leaves its credentials on the device, so that `start()` signs it in.
    server::Guest storeGuest(const std::string& name = "Ann");
    /// Starts the game as a new guest and waits for the lobby, without the daily bonus, the mobile bonus and the
    /// advert.
    server::AccountId enterLobby(const std::string& name = "Ann");

    /// The account that the game last asked to log in as.
    server::AccountId ownId() const { return _ownId; }
    server::Account ownAccount() { return local.context().accounts.get(_ownId); }

    /// Sends the game any reply as the server's own, and lets it arrive: `push("sADM", "Title", "Text", "mADM")`.
    template <class... Values>
    void push(std::string_view name, const Values&... values) {
        pushMessage(server::replyMessage(server::reply(name, values...)));
    }
    void pushMessage(const Json& message);
    /// Any text at all, JSON or not, as one message from the server.
    void pushText(const std::string& message);
    /// As when the network fails.
    void cutLink();
    /// The server's messages that have reached the game, over all its links so far.
    int messagesReceived() const { return _received; }
    /// Cuts the link right after the server's message of that number (as `messagesReceived` counts) has reached the
    /// game. Whatever either side sends after it is lost, as when the network fails.
    void cutAfterMessage(int number) { _cutAfter = number; }
    /// The parameters of each command of that name that the game has sent over a socket, oldest first.
    std::vector<Json> sent(std::string_view command) const;

    server::LocalServer local;
    /// Commands, or operations such as "logout", that never reach the server: the test answers them, or nobody does.
    std::set<std::string> ignoredCommands;
    /// Leaves the game to polling; with `site.fail("game/poll")` as well it cannot connect.
    bool refusesSockets = false;

private:
    /// Whether the message goes on to the server.
    bool note(const Json& message);

    std::weak_ptr<server::Line> _line;
    std::vector<Json> _commands;
    server::AccountId _ownId = 0;
    int _received = 0;
    int _cutAfter = -1;
};

} // namespace fennimar
