#pragma once

#include "server/protocol/Routes.h"

namespace fennimar::server {

/// The chips that members of the social network may send each of their buddies once a day.
void addChipGifts(Routes& routes);

bool maySendChipGift(const Context& server, const Account& sender, const Account& recipient);

} // namespace fennimar::server
