#pragma once

#include "server/protocol/Routes.h"

namespace fennimar::server {

/// The pages that a browser is sent to: those of share links, and a stand-in for the stores and the fan pages.
void addPages(Routes& routes);

} // namespace fennimar::server
