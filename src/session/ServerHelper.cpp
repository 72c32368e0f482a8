#include "session/ServerHelper.h"

#include <algorithm>

#include "platform/core/Json.h"
#include "platform/core/Trace.h"
#include "platform/net/Web.h"
#include "session/WebRequests.h"
#include "shell/Config.h"
#include "shell/text/StringUtil.h"

namespace fennimar {

namespace {

/// The pickers make a record for each picture, so a wild count must not reach them.
constexpr int MAX_AVATAR_COUNT = 10'000;

bool isOutdated(std::string_view requiredVersion) {
    using StringUtil::versionStringToVersionCode;
    return versionStringToVersionCode(Config::VERSION_NUMBER()) < versionStringToVersionCode(requiredVersion);
}

} // namespace

void ServerHelper::checkLoginsEnabled() {
    if (std::exchange(_isPending, true)) return trace("ServerHelper: already checking whether logins are enabled");

    Form form;
    WebRequests::addPlatform(form);
    web().postForm(Config::BASE_URL + "mobile/check_logins.php", form, guarded(&ServerHelper::onAnswer),
                   guarded([this](const WebError&) { finish(Verdict::REASON_OFFLINE); }));
}

void ServerHelper::onAnswer(const std::string& body) {
    _avatarCount = 0;
    if (body.empty()) return finish(Verdict::ENABLED);

    // What is not JSON is most likely the sign-in page of a public network.
    const auto answer = Json::parse(body);
    if (!answer) return finish(Verdict::REASON_OFFLINE);

    _avatarCount = std::clamp((*answer)["avatarCount"].integer(), 0, MAX_AVATAR_COUNT);
    if (!(*answer)["success"].flag()) return finish(Verdict::REASON_MAINTENANCE);
    finish(isOutdated((*answer)["version"].text()) ? Verdict::REASON_VERSION : Verdict::ENABLED);
}

void ServerHelper::finish(Verdict verdict) {
    _isPending = false;
    dispatch(CHECK_LOGINS, verdict);
}

} // namespace fennimar
