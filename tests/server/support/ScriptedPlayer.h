#pragma once

#include "tests/server/support/LocalServer.h"

namespace fennimar::server {

/// Another person on a `LocalServer`, played by the test. Everything that it does is answered before the call returns.
class ScriptedPlayer {
public:
    /// Both begin in the lobby of London: a new guest, and a further login of an account.
    ScriptedPlayer(LocalServer& server, const std::string& name) : ScriptedPlayer(server, server.createGuest(name)) {}
    ScriptedPlayer(LocalServer& server, const Guest& guest);
    ScriptedPlayer(const ScriptedPlayer&) = delete;

    /// A new member of the sandbox social network, whose token is `secret`.
    static Guest member(LocalServer& server, const std::string& secret);

    Account account() const { return _server.context().accounts.get(id); }
    bool isConnected() const { return _line->isOpen(); }
    void disconnect() { _line->cut(); }

    /// Logs into the zone and joins its lobby.
    void enter(Zone zone);
    /// Changes zone first if need be.
    void join(const Room& room);
    /// Joins the table, asks for a seat and buys in.
    void sit(const Room& room, double chips);
    /// From now on checks or calls half a second into each turn.
    void callEveryTurn() { _calls = true; }

    void send(std::string_view text) { _line->toServer(text); }
    void send(std::string_view operation, Json::Members members);
    void command(std::string_view name, Json::Members params = {});
    void tableCommand(std::string_view name, Json::Members params = {});
    /// The text begins with "[0]".
    void say(std::string_view text);
    /// Sends a command and gives the last reply of that name that it brought, or one without fields.
    Reply ask(std::string_view name, Json::Members params, std::string_view answer);

    std::vector<Reply> replies(std::string_view name) const;
    /// One without fields when there was none.
    Reply last(std::string_view name) const;
    /// Every message with that "op", oldest first.
    std::vector<Json> messages(std::string_view operation) const;
    void forget() { _messages.clear(); }

    const AccountId id;
    const std::string token;
    const std::string session;

private:
    void onMessage(const std::string& text);

    LocalServer& _server;
    std::vector<Json> _messages;
    std::optional<Zone> _zone;
    int _room = 0;
    bool _calls = false;
    Timer _turn;
    std::shared_ptr<Line> _line;
};

} // namespace fennimar::server
