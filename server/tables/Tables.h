#pragma once

#include "server/poker/Hand.h"
#include "server/tables/StackedDeck.h"

/// Opening the tables.
namespace fennimar::server {

class Room;
struct Context;

/// Adds every zone's tables to the world, with their house players seated.
void openPublicTables(Context& context);

/// Makes a cash table of the room. No house player sits there uninvited.
void openPrivateTable(Context& context, Room& room, poker::Blinds blinds, poker::Chips minBuyIn, poker::Chips maxBuyIn);

/// Fixes the cards of the next hand in that room that a person is dealt into; further decks follow in order.
void stackDeck(Room& room, StackedDeck deck);

} // namespace fennimar::server
