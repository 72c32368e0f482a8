/*
 * Plays one client over an in-process line. Requests go out as JSON, and whatever the server sends
 * in return is appended to one list, usually before the sending call returns; the queries filter
 * that list and take nothing out of it. Entering a zone comes before joining a table there, and
 * joining before sitting. Automatic calling is the one thing that acts later, from the server's
 * own scheduler.
 */
#include "tests/server/support/ScriptedPlayer.h"

#include "platform/core/Digest.h"

namespace fennimar::server {
namespace {

Reply replyIn(const Json& message) {
    std::vector<std::string> fields;
    for (const Json& field : message["fields"].items()) fields.push_back(field.text());
    return Reply(std::move(fields));
}

} // namespace

// The line is the last member, so the message list and the rest exist before the first message can
// arrive. The callback holds this object's address, which is why a player cannot be copied.
ScriptedPlayer::ScriptedPlayer(LocalServer& server, const Guest& guest)
    : id(guest.id),
      token(guest.token),
      session(guest.session),
      _server(server),
      _line(server.connect(std::bind_front(&ScriptedPlayer::onMessage, this), [] {})) {
    enter(Zone::LONDON);
}

Guest ScriptedPlayer::member(LocalServer& server, const std::string& secret) {
    // The id is the first 16 hex digits of the secret's hash, so the same secret leads to the same
    // id. Later logins use the token that the server returns, not the secret.
    const Json session =
        server.startSession({{"id", sha256Hex(secret).substr(0, 16)}, {"isfb", "1"}, {"token", secret}});
    return {session["id"].integer(), session["token"].text(), session["ulid"].text()};
}

void ScriptedPlayer::enter(Zone zone) {
    // On the first entry there is no earlier zone and so no logout. Afterwards one is sent each
    // time, even when the same zone is entered again.
    if (std::exchange(_zone, zone)) send("logout", {});
    send("login", {{"zone", nameOf(zone)}, {"user", field(id)}, {"password", token}});
    send("join", {});
}

void ScriptedPlayer::join(const Room& room) {
    if (_zone != room.zone()) enter(room.zone());
    send("join", {{"room", room.id()}, {"spectator", true}});
}

void ScriptedPlayer::sit(const Room& room, double chips) {
    join(room);
    tableCommand("tSU", {{"seat", 0}});
    tableCommand("sBI", {{"buyin", chips}});
}

void ScriptedPlayer::send(std::string_view operation, Json::Members members) {
    send(Json::object(std::move(members)).set("op", operation).dump());
}

void ScriptedPlayer::command(std::string_view name, Json::Members params) {
    send("command", {{"extension", "pkLogin"}, {"name", name}, {"params", Json::object(std::move(params))}});
}

void ScriptedPlayer::tableCommand(std::string_view name, Json::Members params) {
    send("command", {{"extension", "pkExt"}, {"name", name}, {"params", Json::object(std::move(params))}});
}

void ScriptedPlayer::say(std::string_view text) {
    send("say", {{"room", _room}, {"text", text}});
}

Reply ScriptedPlayer::ask(std::string_view name, Json::Members params, std::string_view answer) {
    // Counting first tells a new reply from an older one of the same name: if two were there
    // before and two are there after, the result is empty rather than the second of them.
    const std::size_t before = replies(answer).size();
    command(name, std::move(params));
    return replies(answer).size() > before ? last(answer) : Reply();
}

std::vector<Reply> ScriptedPlayer::replies(std::string_view name) const {
    std::vector<Reply> replies;
    for (const Json& message : _messages) {
        if (message["fields"].at(0).text() == name) replies.push_back(replyIn(message));
    }
    return replies;
}

Reply ScriptedPlayer::last(std::string_view name) const {
    const std::vector<Reply> all = replies(name);
    return all.empty() ? Reply() : all.back();
}

std::vector<Json> ScriptedPlayer::messages(std::string_view operation) const {
    std::vector<Json> messages = _messages;
    std::erase_if(messages, [&](const Json& message) { return message["op"].text() != operation; });
    return messages;
}

void ScriptedPlayer::onMessage(const std::string& text) {
    const Json& message = _messages.emplace_back(Json::read(text));
    // Chat goes to the room joined last, so say() follows the player from the lobby to a table
    // without being told.
    if (message["op"].text() == "joined") _room = message["room"]["id"].integer();

    const Reply request = replyIn(message);
    if (!_calls || request.name() != "rDB") return;
    // A line's callback must not call the server, so the answer waits for the scheduler. The
    // request is captured by value, because the list that holds the message may grow or be cleared
    // before then.
    _turn = _server.context().scheduler.after(0.5, [this, request] {
        // Field 2 holds the amount to call: 20 brings a call of 20, and 0 a check.
        const double toCall = request.number(2);
        tableCommand("aBR", {{"id", request.integer(7)}, {"amount", toCall}, {"type", toCall > 0 ? "call" : "check"}});
    });
}

} // namespace fennimar::server
