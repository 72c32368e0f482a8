/*
 * Answers requests in memory by rules, each tied to a piece of the address. New rules go to the
 * front of the list and `send` takes the first that matches, so a later rule overrides an earlier
 * one. A rule with an empty handler parks the callback in `_held` until `release` answers it or
 * `abandon` drops it. Requests are recorded before a rule is looked up, so `requests` and
 * `lastForm` also see those that are held, failed or passed to the fallback.
 */
#include "tests/support/ScriptedWeb.h"

#include <algorithm>

#include "platform/core/Text.h"

namespace fennimar {

void ScriptedWeb::answer(std::string piece, std::string body) {
    answerWith(std::move(piece), [body = std::move(body)](const WebRequest&) { return WebResponse{.body = body}; });
}

void ScriptedWeb::answerWith(std::string piece, Handler handler) {
    _rules.insert(_rules.begin(), {std::move(piece), std::move(handler)});
}

void ScriptedWeb::fail(std::string piece, int status) {
    answerWith(std::move(piece), [status](const WebRequest&) {
        return WebResponse{status, "Couldn't connect to server"};
    });
}

void ScriptedWeb::hold(std::string piece) {
    answerWith(std::move(piece), nullptr);
}

bool ScriptedWeb::release(std::string_view piece, WebResponse response) {
    const auto held = std::ranges::find_if(_held, [&](const Held& each) { return contains(each.url, piece); });
    if (held == _held.end()) return false;
    held->respond(std::move(response));
    _held.erase(held);
    return true;
}

std::vector<WebRequest> ScriptedWeb::requests(std::string_view piece) const {
    auto matching = _requests;
    std::erase_if(matching, [&](const WebRequest& request) { return !contains(request.url, piece); });
    return matching;
}

Form ScriptedWeb::lastForm(std::string_view piece) const {
    const auto matching = requests(piece);
    return matching.empty() ? Form() : Form::decode(matching.back().body);
}

void ScriptedWeb::send(Id id, WebRequest request, Respond respond) {
    _requests.push_back(request);
    const auto rule = std::ranges::find_if(_rules, [&](const Rule& each) { return contains(request.url, each.piece); });
    if (rule == _rules.end()) {
        return _fallback ? _fallback->send(id, std::move(request), std::move(respond)) : respond({404, "Not found"});
    }
    // Copied out of the list, because a handler that adds rules moves the stored ones while it
    // runs.
    if (const Handler handler = rule->handler) return respond(handler(request));
    _held.push_back({id, request.url, std::move(respond)});
}

void ScriptedWeb::abandon(Id id) {
    std::erase_if(_held, [id](const Held& held) { return held.id == id; });
    if (_fallback) _fallback->abandon(id);
}

} // namespace fennimar
