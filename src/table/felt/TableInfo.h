#pragma once

#include <optional>
#include <string>

#include "platform/display/Sprite.h"

namespace fennimar {

class Label;

/// The room's name over the game id, in the lower left corner of its bounds.
class TableInfo : public Sprite {
public:
    explicit TableInfo(const std::string& roomName, const std::optional<std::string>& gameId = std::nullopt);

    void setRoomName(const std::string& roomName);
    void setGameId(const std::string& gameId);

private:
    Ref<Label> _roomName;
    Ref<Label> _gameId;
};

} // namespace fennimar
