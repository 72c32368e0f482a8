#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Form.h"
#include "platform/net/WebTransport.h"

namespace fennimar {

/// A web server that a test writes. A request is known by any piece of its address, and the latest rule for it holds.
///
///     site.answer("check_logins.php", R"({"logins":1})");
///     EXPECT_EQ(site.lastForm("start_session.php").text("isnew"), "1");
class ScriptedWeb final : public WebTransport {
public:
    using Handler = std::function<WebResponse(const WebRequest&)>;

    void answer(std::string piece, std::string body);
    void answerWith(std::string piece, Handler handler);
    /// Status 0 is a server that cannot be reached.
    void fail(std::string piece, int status = 0);
    /// Leaves such requests unanswered until `release`.
    void hold(std::string piece);
    /// Answers the oldest such request that is held; false when there is none.
    bool release(std::string_view piece, WebResponse response);
    /// Where requests without a rule go, such as a server in this process. Without one they are answered with 404.
    void setFallback(std::shared_ptr<WebTransport> fallback) { _fallback = std::move(fallback); }

    /// Every such request made so far, oldest first.
    std::vector<WebRequest> requests(std::string_view piece = "") const;
    int count(std::string_view piece) const { return static_cast<int>(requests(piece).size()); }
    /// The fields of the latest such post; none when there was none.
    Form lastForm(std::string_view piece) const;

    void send(Id id, WebRequest request, Respond respond) override;
    void abandon(Id id) override;

private:
    struct Rule {
        std::string piece;
        /// Empty for a rule that holds.
        Handler handler;
    };
    struct Held {
        Id id;
        std::string url;
        Respond respond;
    };

    std::vector<Rule> _rules;
    std::vector<Held> _held;
    std::vector<WebRequest> _requests;
    std::shared_ptr<WebTransport> _fallback;
};

} // namespace fennimar
