#pragma once

#include "platform/net/game/VariableHolder.h"

namespace fennimar {

/// Somebody in the player's room, as the game server last described them.
class User : public VariableHolder {
public:
    explicit User(const Json& description);

    /// The server user id.
    int getId() const { return _id; }
    /// The login name, which is the account's database id. The shown name is the variable "realName".
    const std::string& getName() const { return _name; }
    bool isSpectator() const { return _spectator; }

private:
    friend class GameClient;

    int _id;
    std::string _name;
    bool _spectator;
};

} // namespace fennimar
