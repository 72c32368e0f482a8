#include "game/State_GameRoom.h"

namespace fennimar {

// TODO: the game room.
State_GameRoom::State_GameRoom(Room& room) : _room(&room) {}
void State_GameRoom::setJoiningPrivateRoom(bool) {}

} // namespace fennimar
