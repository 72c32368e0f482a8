/*
 * Turns the JSON messages of one client into actions in the game world. `receive` bounds the size
 * and contains failures, and `obey` chooses the handler by "op"; apart from login and logout, an
 * operation needs a logged-in user. The session holds no pointer to that user but looks it up by
 * account and id when needed, since a ban or a login elsewhere may remove it between messages. The
 * account and id stay set after a logout, so `user` must be asked whether the client is still
 * logged in.
 */
#include "server/protocol/Session.h"

#include <algorithm>
#include <cmath>

#include "server/core/Connection.h"
#include "server/core/Failures.h"
#include "server/protocol/Routes.h"

namespace fennimar::server {
namespace {

// In chat this counts bytes, so text beyond ASCII reaches it with fewer characters.
constexpr std::size_t MAX_TEXT_SIZE = 2048;
constexpr std::size_t MAX_VARIABLES_SIZE = 4096;
constexpr std::array<std::string_view, 7> SERVERS_VARIABLES{"realName",  "flag",    "vip_active", "level",
                                                            "level_str", "item_id", "table_cash"};

/// Why a zone login is refused; a try that is held back also says how many seconds are left.
struct LoginRefusal {
    // A view, so it must point at text that outlives the refusal, such as a literal.
    std::string_view reason;
    double wait = 0;
};

// The order matters: a wrong zone is refused before the token is tried, and a ban is told only to
// someone whose token was accepted. When nothing is returned, the account and the zone both exist,
// which `logIn` relies on.
std::optional<LoginRefusal> loginRefusal(Context& server, const Json& message, const std::string& address) {
    if (message["user"].text().empty()) return LoginRefusal{"blank id"};
    const auto account = server.accounts.find(message["user"].integer());
    if (!account) return LoginRefusal{"user not exist"};
    if (!zoneNamed(message["zone"].text())) return LoginRefusal{"invalid login"};
    const TokenVerdict verdict = server.credentials.check(account->id, message["password"].text(), address);
    // Rounded up, so that 4.2 seconds are told as 5 and the client does not come back too early.
    if (verdict.isHeld()) return LoginRefusal{"try later", std::ceil(verdict.wait)};
    if (!verdict) return LoginRefusal{"invalid login"};
    if (account->isBanned) return LoginRefusal{"banned user"};
    return std::nullopt;
}

} // namespace

void Session::end() {
    survive([this] {
        if (User* leaving = user()) _server.world.logOut(*leaving);
    });
}

// The id matters because the account may have logged in elsewhere since. If this session was user
// 12 and the account is now user 15, the result is null, and closing this connection leaves user
// 15 alone.
User* Session::user() const {
    User* user = _server.world.userOf(_account);
    return user && user->id() == _userId ? user : nullptr;
}

void Session::receive(std::string_view text) {
    if (text.size() > MAX_MESSAGE_SIZE) return refuse("too long");
    // A failure stops here: the client is told, and its next message is read as usual.
    if (!survive([&] { obey(Json::read(text)); })) refuse("server error");
}

void Session::obey(const Json& message) {
    static const std::map<std::string_view, void (Session::*)(User&, const Json&)> OPERATIONS{
        {"rooms", &Session::listRooms}, {"join", &Session::join}, {"command", &Session::command},
        {"say", &Session::say},         {"tell", &Session::tell}, {"setVars", &Session::setVariables},
    };
    const std::string name = message["op"].text();
    // These two come before the table because they must also work when nobody is logged in.
    if (name == "login") return logIn(message);
    if (name == "logout") return logOut();

    const auto operation = OPERATIONS.find(name);
    if (operation == OPERATIONS.end()) return refuse("unknown operation");
    if (!user()) return refuse("not logged in");
    (this->*operation->second)(*user(), message);
}

void Session::refuse(std::string_view reason) {
    _connection.send(Json::object({{"op", "refused"}, {"text", reason}}).dump());
}

// A refused login leaves an earlier login on this connection as it was.
void Session::logIn(const Json& message) {
    if (const auto refusal = loginRefusal(_server, message, _connection.address())) {
        const std::string name(firstCharacters(message["user"].text(), MAX_TEXT_SIZE));
        const Reply refused = refusal->wait > 0 ? reply("logKO", refusal->reason, name, refusal->wait)
                                                : reply("logKO", refusal->reason, name);
        return _connection.send(replyMessage(refused).dump());
    }
    // This must come before `_account` changes, because `user` searches by it. It also means that
    // logging in again with the same account does not send "nUL" to this very connection.
    if (User* before = user()) _server.world.logOut(*before);
    _account = message["user"].integer();
    if (User* elsewhere = _server.world.userOf(_account)) _server.world.expel(*elsewhere, reply("nUL"));

    const User& user = _server.world.logIn(_account, *zoneNamed(message["zone"].text()), &_connection);
    _userId = user.id();
    user.send("logOK", user.id(), _account, nameOf(user.zone()));
}

void Session::logOut() {
    // The user is logged out even when something on the way fails.
    end();
    // Sent through the connection, since the user is gone by now; a client that was not logged in
    // gets it too.
    _connection.send(Json::object({{"op", "loggedOut"}}).dump());
}

void Session::listRooms(User& user, const Json&) {
    Json rooms = Json::array();
    for (const Room* room : _server.world.roomsIn(user.zone())) {
        if (room->admits(_account)) rooms.push(room->toJson());
    }
    user.sendMessage(Json::object({{"op", "rooms"}, {"rooms", std::move(rooms)}}));
}

void Session::join(User& user, const Json& message) {
    Room* room =
        message.has("room") ? _server.world.room(message["room"].integer()) : &_server.world.lobby(user.zone());
    // A room in another zone or one that does not admit the account gets the same answer as a room
    // that does not exist.
    if (room && room->zone() == user.zone() && room->admits(_account)) return _server.world.join(user, *room);
    user.sendMessage(Json::object({{"op", "joinError"}, {"text", "There is no such room"}}));
}

void Session::command(User& user, const Json& message) {
    const std::string extension = message["extension"].text();
    const std::string name = message["name"].text();
    // A "pkExt" command outside a room with an extension falls through to the refusal below.
    // Either handler may remove the user from the world, so `user` must not be touched after the
    // call.
    if (extension == "pkExt" && user.room() && user.room()->extension()) {
        user.room()->extension()->onCommand(user, name, message["params"]);
    } else if (extension != "pkLogin" || !_routes.run(user, name, message["params"])) {
        refuse("unknown command");
    }
}

// The room in the message must be the one the user is in now, so a line written for the previous
// room is not heard in the next. The account is read anew, so a chat ban takes effect at once.
bool Session::maySpeak(const User& user, const Json& message) const {
    return user.room() && user.room()->id() == message["room"].integer() &&
           message["text"].text().size() <= MAX_TEXT_SIZE && !_server.accounts.get(_account).isChatBanned;
}

bool Session::keepsPace() {
    Limits& limits = _server.limits;
    const std::string address = _connection.address();
    // Taken from the player's own share only when the address has some left, so that a refusal costs nothing.
    return limits.chatOfAddress.wait(address) == 0 && limits.chatOfPlayer.take(field(_account)) &&
           limits.chatOfAddress.take(address);
}

void Session::say(User& user, const Json& message) {
    // The pace first, so that a flood costs as little as can be.
    if (!keepsPace()) return refuse("too fast");
    // A line refused here has already used up its share of the pace.
    if (!maySpeak(user, message)) return refuse("cannot say that");
    // Decoded so that index 1 is the second character and not the second byte. From anyone but an
    // administrator, "[1]hi" goes out as "[0]hi".
    std::u32string text = decodeUtf8(message["text"].text());
    // The client tells an administrator's "[1]" by its second character alone.
    if (text.size() > 1 && text[1] == U'1' && !_server.accounts.get(_account).isAdministrator) text[1] = U'0';
    const std::string said = Json::object({{"op", "said"}, {"user", user.id()}, {"text", encodeUtf8(text)}}).dump();
    // The speaker is not left out, and the text is built once for all listeners.
    for (const User* listener : user.room()->users()) {
        if (!_server.relations.mutes(listener->account(), _account, Mute::BLOCK)) listener->sendText(said);
    }
}

void Session::tell(User& user, const Json& message) {
    if (!keepsPace()) return refuse("too fast");
    // The listener must be in the same room. Absence, a block and a chat ban share one refusal, so
    // the sender cannot tell which it was.
    const User* listener = maySpeak(user, message) ? user.room()->user(message["user"].integer()) : nullptr;
    if (!listener || _server.relations.mutes(listener->account(), _account, Mute::BLOCK))
        return refuse("cannot say that");
    listener->sendMessage(Json::object({{"op", "told"}, {"user", user.id()}, {"text", message["text"].text()}}));
}

void Session::setVariables(User& user, const Json& message) {
    // The sum is an upper bound: a variable that is overwritten counts with both its old and its
    // new value. With 3000 bytes held, a change of 1200 is refused.
    if (user.variables().toJson().dump().size() + message["vars"].dump().size() > MAX_VARIABLES_SIZE) {
        return refuse("too long");
    }
    // Gathered first and applied together, so one forbidden name leaves all variables unchanged.
    VariableChanges changes;
    for (const auto& [name, value] : message["vars"].members()) {
        if (std::ranges::count(SERVERS_VARIABLES, name) > 0) return refuse("not the client's variable");
        changes.push_back(value.isNull() ? VariableChange(name, std::nullopt) : VariableChange(name, value.text()));
    }
    user.setVariables(changes);
}

} // namespace fennimar::server
