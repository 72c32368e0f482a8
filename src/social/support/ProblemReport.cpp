/*
 * Sends a report to the web server as a form, adding the session's fields to the report's own just
 * before posting; the answer is left to the caller's two callbacks.
 */
#include "social/support/ProblemReport.h"

#include "session/WebRequests.h"
#include "shell/Config.h"

namespace fennimar {

Ref<WebCall> ProblemReport::post(WebCall::OnAnswer onAnswer, WebCall::OnError onError) const {
    Form form{
        {"type", std::to_string(type)}, {"game_id", gameId},          {"user_dbid", userId},
        {"user_email", email},          {"description", description}, {"offendingID", offendingId},
    };
    WebRequests::addSession(form);
    return web().postForm(Config::BASE_URL + "report-problem.php", form, std::move(onAnswer), std::move(onError));
}

} // namespace fennimar
