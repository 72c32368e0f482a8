#pragma once

#include <string_view>

#include "server/accounts/Account.h"
namespace fennimar {
class Json;
}

namespace fennimar::server {

class Connection;
class Routes;
class User;
struct Context;

/// The server's side of one game connection: it reads the client's messages, and logs the client out when it ends.
///
/// Whoever owns the connection calls `end` when it closes; the destructor only frees.
class Session {
public:
    static constexpr std::size_t MAX_MESSAGE_SIZE = std::size_t{1} << 20;
    static constexpr int SILENCE_LIMIT_SECONDS = 20;

    Session(Context& server, const Routes& routes, Connection& connection)
        : _server(server), _routes(routes), _connection(connection) {}
    Session(const Session&) = delete;

    /// A message that cannot be obeyed is refused, and disturbs nobody else.
    void receive(std::string_view text);
    /// Logs the client out, as its connection has closed. A failure on the way out is written to standard error,
    /// and the user is gone all the same.
    void end();

private:
    /// Null while the client is not logged in.
    User* user() const;
    void obey(const Json& message);
    void refuse(std::string_view reason);

    void logIn(const Json& message);
    void logOut();
    void listRooms(User& user, const Json& message);
    void join(User& user, const Json& message);
    void command(User& user, const Json& message);
    void say(User& user, const Json& message);
    void tell(User& user, const Json& message);
    void setVariables(User& user, const Json& message);
    bool maySpeak(const User& user, const Json& message) const;
    /// Takes one line of the chat that the player and their address may send in a while.
    bool keepsPace();

    Context& _server;
    const Routes& _routes;
    Connection& _connection;
    AccountId _account = 0;
    int _userId = 0;
};

} // namespace fennimar::server
