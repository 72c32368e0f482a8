/*
 * Keeps the deployment's settings in one map and offers them under public names that are
 * references to its values. `load` checks the deployment first and then overwrites the values in
 * place, so the references stay valid and show the new texts.
 */
#include "shell/Config.h"

#include <limits>
#include <map>
#include <stdexcept>

#include "platform/core/Digest.h"
#include "platform/core/Instances.h"
#include "platform/runtime/Runtime.h"

namespace fennimar::Config {

namespace {

// Must stay above the references below: within a file, initialisation follows the order of
// definition.
std::map<std::string_view, std::string> settings;

void check(const Json& deployment) {
    const std::string baseUrl = deployment["BASE_URL"].text();
    // The closing slash lets paths such as `AVATAR_LOCATION` be appended directly.
    if (!baseUrl.starts_with("https://") || !baseUrl.ends_with('/')) {
        throw std::runtime_error(R"(Set BASE_URL to the web server's address, beginning "https://" and ending "/".)");
    }
    if (deployment["SERVER_IP"].text().empty()) throw std::runtime_error("Set SERVER_IP to the game server's address.");
}

struct SessionCacheId {
    int value = static_cast<int>(secureRandomBelow(std::numeric_limits<int>::max()));
};

} // namespace

// Each lookup adds its key with an empty text, which is also how `load` learns the names to fill.
const std::string& BASE_URL = settings["BASE_URL"];
const std::string& SERVER_IP = settings["SERVER_IP"];
const std::string& CLIENT_LOGIN_HASH = settings["CLIENT_LOGIN_HASH"];
const std::string& XOR_KEY = settings["XOR_KEY"];
const std::string& FACEBOOK_APP_ID = settings["FACEBOOK_APP_ID"];
const std::string& FACEBOOK_PICTURE_URL = settings["FACEBOOK_PICTURE_URL"];
const std::string& YOLT_FAN_PAGE = settings["YOLT_FAN_PAGE"];
const std::string& VESKO_FAN_PAGE = settings["VESKO_FAN_PAGE"];
const std::string& IAP_GP_KEY = settings["IAP_GP_KEY"];
const std::string& APPLE_APP_ID = settings["APPLE_APP_ID"];
const std::string& APPLE_STORE_PAGE = settings["APPLE_STORE_PAGE"];
const std::string& GOOGLE_STORE_PAGE = settings["GOOGLE_STORE_PAGE"];
const std::string& APPLE_REDEEM_PAGE = settings["APPLE_REDEEM_PAGE"];
const std::string& GOOGLE_REDEEM_PAGE = settings["GOOGLE_REDEEM_PAGE"];
const std::string& FACEBOOK_REDEEM_PAGE = settings["FACEBOOK_REDEEM_PAGE"];

void load(const Json& deployment) {
    check(deployment);
    // Walks the names bound above, so members of the deployment with other names are ignored.
    for (auto& [name, value] : settings) value = deployment[name].text();
}

std::string VERSION_NUMBER() {
    return runtime().applicationVersion();
}

std::string APP_ID() {
    return runtime().applicationId();
}

int session_cache_id() {
    // Drawn at the first call; later calls in the same run return the same number.
    return perRun<SessionCacheId>().value;
}

} // namespace fennimar::Config
