/*
 * Finds the handler for a command by its name and for a web request by its method and path, in
 * maps that the features have filled. `run` and `answer` call the handler inside a database
 * transaction, except for posts that carry a connection. A page handler that must know who is
 * asking calls `provenAccount` or `sessionAccount`, which give nothing unless the credentials
 * hold.
 */
#include "server/protocol/Routes.h"

namespace fennimar::server {
namespace {

const Routes::PageHandler* handlerFor(const Routes::Pages& pages, std::string_view path) {
    auto found = pages.find(path);
    // "a/b/c" falls back to "a/", not to "a/b/". Without a slash, `npos + 1` is 0 and the empty
    // path is looked up.
    if (found == pages.end()) found = pages.find(path.substr(0, path.find('/') + 1));
    return found == pages.end() ? nullptr : &found->second;
}

} // namespace

std::optional<Account> Visit::provenAccount(std::string_view idField) const {
    const AccountId id = toInteger(fields.text(idField));
    return server.credentials.check(id, fields.text("access_token"), address) ? server.accounts.find(id) : std::nullopt;
}

std::optional<Account> Visit::sessionAccount(std::string_view idField) const {
    // A token that is present decides alone: if it is wrong, the web session is not tried.
    if (fields.has("access_token")) return provenAccount(idField);
    const AccountId id = toInteger(fields.text(idField));
    return server.credentials.isSession(id, fields.text("ulid")) ? server.accounts.find(id) : std::nullopt;
}

bool Routes::run(User& user, std::string_view name, const Json& params) const {
    const auto handler = _commands.find(name);
    if (handler == _commands.end()) return false;
    const Command command{_server, user, _server.accounts.get(user.account()), params};
    if (command.sender.isBanned) {
        // This still returns true, or the caller would refuse the command as unknown as well.
        _server.world.expel(user, reply("rB"));
    } else {
        _server.database.transaction([&] { handler->second(command); });
    }
    return true;
}

HttpResponse Routes::answer(const HttpRequest& request) const {
    // In "/avatar.php?userid=7" the mark is 11. Without a "?" it is the target's size, so the path
    // is the whole target and there is no query.
    const std::size_t mark = std::min(request.target.find('?'), request.target.size());
    std::string path = request.target.substr(0, mark);
    path.erase(0, path.find_first_not_of('/'));

    const bool carriesConnection = request.isPost && _connectionPosts.contains(path);
    const Pages& pages = request.isPost ? _posts : _pages;
    const PageHandler* handler = handlerFor(carriesConnection ? _connectionPosts : pages, path);
    if (!handler) return HttpResponse::failure(HttpResponse::NOT_FOUND);

    // An upload names its fields in the query; every other post is a form.
    const bool hasQuery = mark < request.target.size();
    const Visit visit{_server, path, Form::decode(hasQuery ? request.target.substr(mark + 1) : request.body),
                      request.body, request.address};
    if (carriesConnection) return (*handler)(visit);
    HttpResponse response;
    _server.database.transaction([&] { response = (*handler)(visit); });
    return response;
}

} // namespace fennimar::server
