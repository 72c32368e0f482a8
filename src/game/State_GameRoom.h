#pragma once

#include "shell/BaseState.h"

namespace fennimar {

class Table;

// TODO: the game room.
class State_GameRoom : public BaseState {
public:
    Table* table() const { return nullptr; }
};

} // namespace fennimar
