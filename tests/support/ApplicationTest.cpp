/*
 * Starts the game inside a test with made-up settings, and can start it again on the same device.
 */
#include "tests/support/ApplicationTest.h"

#include "platform/runtime/Runtime.h"
#include "shell/Config.h"
#include "shell/Main.h"

namespace fennimar {

namespace {

Json testDeployment() {
    return Json::object({
        {"BASE_URL", "https://web.test/"},
        {"SERVER_IP", "game.test"},
        {"CLIENT_LOGIN_HASH", "00112233445566778899aabbccddeeff"},
        {"XOR_KEY", "ffeeddccbbaa99887766554433221100"},
        {"FACEBOOK_APP_ID", "1234"},
        {"FACEBOOK_PICTURE_URL", "https://social.test/pictures/"},
        {"YOLT_FAN_PAGE", "https://social.test/yolt"},
        {"VESKO_FAN_PAGE", "https://social.test/vesko"},
        {"IAP_GP_KEY", "a2V5"},
        {"APPLE_APP_ID", "5678"},
        {"APPLE_STORE_PAGE", "itms-apps://store.test/app/id"},
        {"GOOGLE_STORE_PAGE", "https://store.test/store/apps/details?id="},
        {"APPLE_REDEEM_PAGE", "https://store.test/redeem/ios"},
        {"GOOGLE_REDEEM_PAGE", "https://store.test/redeem/android"},
        {"FACEBOOK_REDEEM_PAGE", "https://social.test/redeem"},
    });
}

} // namespace

ApplicationTest::ApplicationTest(const DeviceProfile& device) : PlatformTest(device), deployment(testDeployment()) {
    // Loaded already here, so that settings can be read by a test before it calls start.
    Config::load(deployment);
}

void ApplicationTest::start(const std::string& launchLink) {
    // Takes in what the test has changed in the deployment since the constructor, before Main is
    // made. The link is delivered only once Main exists.
    Config::load(deployment);
    make<Main>();
    link(launchLink);
}

void ApplicationTest::restart(const std::string& launchLink) {
    // Powers on the same device anew; start then loads the settings again for the new run.
    powerOn(runtime().device());
    start(launchLink);
}

} // namespace fennimar
