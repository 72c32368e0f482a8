#pragma once

#include "server/protocol/Routes.h"

namespace fennimar::server {

/// What the lobby and the table ask of the zone: who sits where, following and inviting others, the advert, the gift
/// list and the administrators' chat lines.
void addLobby(Routes& routes);

/// Invites those of the listed accounts that are the user's buddies to the room, which the user is in or entering.
void inviteBuddies(Context& server, const User& user, Room& room, const Json& accounts);

} // namespace fennimar::server
