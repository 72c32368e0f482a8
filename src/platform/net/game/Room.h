#pragma once

#include "platform/net/game/User.h"

namespace fennimar {

/// A room of the zone. Only the active room knows its users and is kept current between two room lists.
class Room : public VariableHolder {
public:
    using Users = std::map<int, Ref<User>>;

    explicit Room(const Json& description) { update(description); }

    int getId() const { return _id; }
    const std::string& getName() const { return _name; }
    /// A table.
    bool isGame() const { return _game; }
    /// The zone's lobby.
    bool isLimbo() const { return _limbo; }
    /// Spectators are not counted.
    int getUserCount() const { return _userCount; }
    int getMaxUsers() const { return _maxUsers; }

    /// By server user id.
    const Users& getUserList() const { return _users; }
    /// Null when no such user is in the room.
    User* getUser(int id) const;

private:
    friend class GameClient;

    void update(const Json& description);

    int _id = 0;
    std::string _name;
    bool _game = false;
    bool _limbo = false;
    int _userCount = 0;
    int _maxUsers = 0;
    Users _users;
};

} // namespace fennimar
