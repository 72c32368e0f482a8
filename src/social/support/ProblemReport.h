#pragma once

#include <string>
#include <string_view>

#include "platform/net/Web.h"

namespace fennimar {

/// What a player tells the support staff, from the help popup, after a lost connection or with a screenshot.
struct ProblemReport {
    /// The types beside the positions of the support form's topics.
    static constexpr int SCREENSHOT = -1;
    static constexpr int DISCONNECT = -2;
    /// The one answer by which the web server accepts a report.
    static constexpr std::string_view ACCEPTED = "success=1";

    int type = 0;
    std::string gameId;
    /// The reporter's database id.
    std::string userId;
    std::string email;
    std::string description;
    /// The player who is reported.
    std::string offendingId;

    Ref<WebCall> post(WebCall::OnAnswer onAnswer, WebCall::OnError onError) const;
};

} // namespace fennimar
