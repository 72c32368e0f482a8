#pragma once

#include "server/protocol/Routes.h"

namespace fennimar::server {

/// A player's own profile, and anybody's overview, details, awards and experience.
void addProfiles(Routes& routes);

/// Tells the player, and the room that they are in, of a change in their account.
void announceChange(Context& server, AccountId id, Accounts::Change change);

} // namespace fennimar::server
