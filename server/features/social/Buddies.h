#pragma once

#include "server/protocol/Routes.h"

namespace fennimar::server {

/// Buddies, likes and mutes.
void addBuddies(Routes& routes);

/// Both remove the request from its inbox and tell its sender.
void acceptBuddyRequest(Context& server, const Message& request);
void declineBuddyRequest(Context& server, const Message& request);

/// Sets or clears one mute and tells the player. Blocking also ends a friendship, and any request for one.
void changeMute(Context& server, AccountId account, const Account& other, Mute setting, bool mute);

/// House players take a moment over a request; this answers those that a restart interrupted.
void answerWaitingBuddyRequests(Context& server);

} // namespace fennimar::server
