/*
 * Builds the fields, the signature and the addresses that requests to the web server share.
 */
#include "session/WebRequests.h"

#include <fmt/core.h>

#include "platform/core/Digest.h"
#include "session/SessionManager.h"
#include "shell/Config.h"
#include "shell/DeviceUtil.h"

namespace fennimar::WebRequests {

void addPlatform(Form& form) {
    if (DeviceUtil::Instance().isAndroid()) form.set("platform", "android");
    if (DeviceUtil::Instance().isIOS()) form.set("platform", "iOS");
}

void addSession(Form& form) {
    form.set("ulid", SessionManager::Instance().sessionId());
}

// For the text "a&b" and a salt "s" this is md5(md5("a&b&s") + "s"): the salt goes in twice, with
// "&" before it only the first time.
std::string sign(std::string_view text) {
    const std::string& salt = Config::CLIENT_LOGIN_HASH;
    return md5Hex(md5Hex(fmt::format("{}&{}", text, salt)) + salt);
}

std::string guestAvatarUrl(int number) {
    return fmt::format("{}{}avatar_{}.png", Config::BASE_URL, Config::AVATAR_LOCATION, number);
}

} // namespace fennimar::WebRequests
