#pragma once

#include "server/accounts/Account.h"

namespace fennimar::server {

struct Context;

/// Gives the house players buddies and likes among themselves, if they have none yet.
void introduceHousePlayers(Context& server);

/// Gives a new account buddies among the house players and a message of each kind, so that no list is empty.
void welcome(Context& server, AccountId account);

} // namespace fennimar::server
