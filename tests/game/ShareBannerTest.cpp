/*
 * Shows an achievement and a daily XP banner together on three devices and counts their Share
 * buttons, expecting one per banner on phone and tablet and none on the desktop.
 */
#include "game/banners/Notification_Achievement.h"
#include "game/banners/Notification_DailyXP.h"
#include "shell/banners/NotificationManager.h"
#include "tests/support/Devices.h"
#include "tests/support/ViewTest.h"

namespace fennimar {
namespace {

class ShareBanners : public ViewTest {};

TEST_F(ShareBanners, OfferSharingOnlyOnADeviceWithTheSocialNetwork) {
    struct Case {
        const DeviceProfile& device;
        int shareButtons;
    };
    for (const Case& each : {Case{PHONE, 2}, Case{TABLET, 2}, Case{DESKTOP, 0}}) {
        showOn(each.device);
        NotificationManager::Instance().push(make<Notification_Achievement>(12, "Marathon"));
        NotificationManager::Instance().push(make<Notification_DailyXP>(50));
        wait(1);
        // Without this check, a count of 0 could also mean that no banner appeared.
        EXPECT_TRUE(sees("MARATHON ACHIEVEMENT UNLOCKED"));
        EXPECT_EQ(screen().count("Share"), each.shareButtons) << screen().summary();
    }
}

} // namespace
} // namespace fennimar
