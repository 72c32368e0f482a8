#pragma once

#include <vector>

#include "ui/lists/ItemWithExtra.h"

namespace fennimar {

/// One row of a table grid. Its label and its icon label fill the first two columns, and its cell texts the others.
class IRoomData : public ItemWithExtra {
public:
    virtual std::vector<std::string> cellTexts() const = 0;

    int roomId() const { return _roomId; }
    const std::string& roomName() const { return _roomName; }
    std::string label() const override { return std::to_string(_roomId); }
    std::optional<std::string> iconLabel() const override { return _roomName; }

    int satPlayers() const { return _satPlayers; }
    void setSatPlayers(int players) { _satPlayers = players; }
    /// "3/9".
    std::string players() const { return std::to_string(_satPlayers) + "/" + std::to_string(_maxPlayers); }

    bool isJoinEnabled() const { return _isJoinEnabled; }
    void setJoinEnabled(bool enabled) { _isJoinEnabled = enabled; }

protected:
    IRoomData(int roomId, std::string roomName, int players, int maxPlayers)
        : _roomId(roomId), _roomName(std::move(roomName)), _satPlayers(players), _maxPlayers(maxPlayers) {}

private:
    int _roomId;
    std::string _roomName;
    int _satPlayers;
    int _maxPlayers;
    bool _isJoinEnabled = true;
};

} // namespace fennimar
