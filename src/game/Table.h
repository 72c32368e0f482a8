#pragma once

#include "game/chat/ChatHandler.h"
#include "platform/display/Sprite.h"

namespace fennimar {

// TODO: the table controller.
class Table : public Sprite {
public:
    /// Of the last hand started at any table; empty before the first.
    static std::string LastGameId() { return {}; }
    static std::string LastActiveRoomName() { return {}; }

    void setClientReady(bool /*ready*/) {}
    void setTableLightState(bool /*on*/) {}
    ChatHandler& userChatHandler() const { return *_log; }
    ChatHandler& dealerChatHandler() const { return *_log; }

private:
    Ref<ChatHandler> _log;
};

} // namespace fennimar
