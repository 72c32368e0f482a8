#pragma once

#include "server/protocol/Routes.h"

namespace fennimar::server {

/// The message centre: listing, opening, accepting and deleting messages.
void addInbox(Routes& routes);

} // namespace fennimar::server
