#pragma once

#include "server/protocol/Routes.h"

namespace fennimar::server {

/// Free chips: the daily bonus, the mobile install bonus, the Lucky Lotto and lucky codes.
void addBonuses(Routes& routes);

/// The account has signed in from a phone or a tablet, which earns the mobile install bonus once.
void noteMobileInstall(Context& server, AccountId account);

} // namespace fennimar::server
