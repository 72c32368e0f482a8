#pragma once

namespace fennimar {

/// Gift cards, which are redeemed outside the application.
namespace RedeemHelper {

void launchPlatformRedeemPage();

} // namespace RedeemHelper

} // namespace fennimar
