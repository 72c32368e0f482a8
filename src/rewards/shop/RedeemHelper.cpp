/*
 * Opens the redeem page that fits the device: Apple's on iOS, Google's on Android and Facebook's
 * on anything else.
 */
#include "rewards/shop/RedeemHelper.h"

#include "shell/Config.h"
#include "shell/DeviceUtil.h"
#include "shell/Kernel.h"

namespace fennimar {

void RedeemHelper::launchPlatformRedeemPage() {
    const DeviceUtil& device = DeviceUtil::Instance();
    if (device.isIOS()) return Kernel::launchURL(Config::APPLE_REDEEM_PAGE);
    Kernel::launchURL(device.isAndroid() ? Config::GOOGLE_REDEEM_PAGE : Config::FACEBOOK_REDEEM_PAGE);
}

} // namespace fennimar
