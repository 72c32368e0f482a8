#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/core/Form.h"
#include "server/core/Context.h"
#include "server/protocol/Http.h"

namespace fennimar::server {

/// A command that a logged-in user has sent to the zone extension "pkLogin". Its parameters are unchecked.
struct Command {
    /// The account that a parameter names, if there is one.
    std::optional<Account> accountIn(std::string_view parameter) const {
        return server.accounts.find(params[parameter].integer());
    }
    /// The same, or the sender's own when the parameter is left out.
    std::optional<Account> accountInOrOwn(std::string_view parameter) const {
        return params.has(parameter) ? accountIn(parameter) : sender;
    }

    Context& server;
    User& user;
    /// As it was before the command.
    Account sender;
    const Json& params;
};

/// A web request. Its fields are unchecked.
struct Visit {
    /// The account in that field, if the field "access_token" holds its token.
    std::optional<Account> provenAccount(std::string_view idField) const;
    /// The account in that field, if the field "ulid" holds a web session that was opened for it (or "access_token"
    /// its token).
    std::optional<Account> sessionAccount(std::string_view idField) const;

    Context& server;
    /// Without the leading "/".
    std::string path;
    /// Those of the query, or else of the form that was posted.
    Form fields;
    const std::string& body;
    const std::string& address;
};

/// Which handler answers which command and which web request. Each feature adds its own.
class Routes {
public:
    using CommandHandler = std::function<void(const Command&)>;
    using PageHandler = std::function<HttpResponse(const Visit&)>;
    using Commands = std::map<std::string, CommandHandler, std::less<>>;
    using Pages = std::map<std::string, PageHandler, std::less<>>;

    explicit Routes(Context& server) : _server(server) {}

    void addCommands(Commands commands) { _commands.merge(commands); }
    /// A path that ends in "/" stands for all below it.
    void addPages(Pages pages) { _pages.merge(pages); }
    /// Pages that take only posts.
    void addPosts(Pages pages) { _posts.merge(pages); }
    /// Posts that carry a game connection's messages, each of which keeps its own work as it would over a WebSocket:
    /// the post itself has no transaction of its own.
    void addConnectionPosts(Pages pages) { _connectionPosts.merge(pages); }

    /// False for a command that nobody answers.
    bool run(User& user, std::string_view name, const Json& params) const;
    HttpResponse answer(const HttpRequest& request) const;

private:
    Context& _server;
    Commands _commands;
    Pages _pages;
    Pages _posts;
    Pages _connectionPosts;
};

/// The push "sADM", which the client turns into a popup or a banner by its type.
template <class... Data>
Reply adminPush(std::string_view type, AccountId from, AccountId to, const Data&... data) {
    return reply("sADM", "", "", type, from, to, record('|', data...));
}

} // namespace fennimar::server
