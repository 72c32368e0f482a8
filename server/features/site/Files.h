#pragma once

#include "server/protocol/Routes.h"

namespace fennimar::server {

/// Pictures and the word list, and the problem reports and screenshots that players send.
void addFiles(Routes& routes);

} // namespace fennimar::server
