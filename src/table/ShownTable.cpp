/*
 * Looks the room up afresh from the current state at each call, keeping no pointer.
 */
#include "table/ShownTable.h"

#include "game/State_GameRoom.h"
#include "shell/StateManager.h"

namespace fennimar {

Room* shownTableRoom() {
    const auto* gameRoom = StateManager::Instance().currentState<State_GameRoom>();
    return gameRoom ? &gameRoom->room() : nullptr;
}

} // namespace fennimar
