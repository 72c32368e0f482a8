#pragma once

#include "server/protocol/Routes.h"

namespace fennimar::server {

/// The hand of up to five bonus cards that each player collects, shares from and claims a prize with.
void addBonusCards(Routes& routes);

/// The held cards as the profile lists them.
std::string bonusCardList(Context& server, AccountId account);
/// The code of a card that the player does not hold; empty when the hand is full.
std::string drawBonusCard(Context& server, AccountId account);
/// Does nothing when the hand is full or holds that card.
void giveBonusCard(Context& server, AccountId account, const std::string& face);

} // namespace fennimar::server
