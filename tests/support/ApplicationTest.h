#pragma once

#include "platform/core/Json.h"
#include "tests/support/PlatformTest.h"

namespace fennimar {

/// The whole game on a test's device. Script the web, or change `deployment`, and then `start()`.
///
///     TEST_F(ApplicationTest, WithoutANetworkThePlayerIsToldSo) {
///         site.fail("check_logins.php");
///         start();
///         waitFor("Retry");
///     }
class ApplicationTest : public PlatformTest {
protected:
    explicit ApplicationTest(const DeviceProfile& device = DESKTOP);

    void start(const std::string& launchLink = "");
    /// Ends the game without warning, as the system may, and starts it again with the files that it left.
    void restart(const std::string& launchLink = "");

    /// Every setting has a value, with the web server at "https://web.test/". It is loaded at each start.
    Json deployment;
};

} // namespace fennimar
