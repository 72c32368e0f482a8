#pragma once

#include "server/protocol/Routes.h"

namespace fennimar::server {

/// The rankings, and the list of buddies who are online, which is asked for with the same command.
void addLeaderboard(Routes& routes);

} // namespace fennimar::server
