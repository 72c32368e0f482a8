#pragma once

#include "platform/core/Fields.h"
#include "platform/net/game/Room.h"
#include "shell/BaseState.h"

namespace fennimar {

class Table;

/// The application's state while the player is at a table, seated or watching. It builds the scene, hands the server's
/// messages to the table controller, and leaves for the lobby when any of its views bubbles `GAME_ROOM_LEAVE`.
class State_GameRoom : public BaseState {
public:
    /// While set, a lobby room is only a stop on the way to another table. Each new game room clears it.
    static void setJoiningPrivateRoom(bool joining);

    explicit State_GameRoom(Room& room);

    Room& room() const { return *_room; }
    /// Null until it has been built.
    Table* table() const { return _table; }

protected:
    void init() override;
    void onDispose() override;

private:
    void buildScene();
    void onReply(const Reply& reply);
    void onJoinRoom(Room* room);
    static void leave();

    Ref<Room> _room;
    Ref<Table> _table;
};

} // namespace fennimar
