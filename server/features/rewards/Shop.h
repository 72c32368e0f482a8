#pragma once

#include "server/protocol/Routes.h"

namespace fennimar::server {

/// The shop's packages, and the receipts of the sandbox store, each of which is credited once.
void addShop(Routes& routes);

} // namespace fennimar::server
