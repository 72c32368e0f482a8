/*
 * Posts forms with the player's session and turns each outcome into one call with an object or
 * null, so that callers need a single test for failure. The two flag readers differ in strictness:
 * the number 2 is true for isTrue but not for isOne.
 */
#include "rewards/WebAnswer.h"

#include "platform/core/Trace.h"
#include "platform/net/Web.h"
#include "session/WebRequests.h"
#include "shell/Config.h"

namespace fennimar {

void WebAnswer::request(std::string_view page, const Form& form, Callback<const Json&> onAnswer) {
    const auto onBody = [onAnswer](const std::string& body) {
        // A body that is no JSON object, such as a list or a bare number, counts as no answer.
        const Json answer = Json::read(body);
        onAnswer(answer.isObject() ? answer : Json());
    };
    const auto onError = [onAnswer](const WebError& error) {
        trace("WebAnswer: the request failed: {}", error.text);
        onAnswer(Json());
    };
    // The session is added to a copy, which leaves the caller's form unchanged.
    Form proven = form;
    WebRequests::addSession(proven);
    web().postForm(Config::BASE_URL + std::string(page), proven, onBody, onError);
}

bool WebAnswer::isOne(const Json& member) {
    return member.isBool() ? member.flag() : member.number() == 1;
}

bool WebAnswer::isTrue(const Json& member) {
    if (member.isBool() || member.isNumber()) return member.flag();
    return member.isText() ? !member.text().empty() : !member.isNull();
}

} // namespace fennimar
