#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "server/core/RoomExtension.h"
#include "server/core/User.h"

namespace fennimar::server {

/// A zone's lobby, or a table: a room with an extension.
class Room {
public:
    /// `seats` is 0 for a lobby.
    Room(int id, Zone zone, std::string name, int seats)
        : _id(id), _zone(zone), _name(std::move(name)), _seats(seats) {}
    Room(const Room&) = delete;

    /// Above 0, and unique across the zones.
    int id() const { return _id; }
    /// The number by which lists and invitations name the room: a private room's own number, or else the id.
    int listedId() const { return _guestList ? _privateNumber : _id; }
    Zone zone() const { return _zone; }
    const std::string& name() const { return _name; }
    int seats() const { return _seats; }
    bool isGame() const { return _seats > 0; }

    RoomExtension* extension() const { return _extension.get(); }
    void setExtension(std::unique_ptr<RoomExtension> extension) { _extension = std::move(extension); }

    /// Players and spectators, in the order in which they came.
    const std::vector<User*>& users() const { return _users; }
    User* user(int id) const;
    /// Whether anyone but house players is here.
    bool hasPeople() const;

    const Variables& variables() const { return _variables; }
    /// Sends the changes to everyone in the room as one update, unchanged values too.
    void setVariables(const VariableChanges& changes);

    /// From now on only those who are invited may see and enter the room.
    void makePrivate(int number);
    bool isPrivate() const { return _guestList.has_value(); }
    void invite(AccountId account);
    /// Whoever passes the rule needs no invitation.
    void setGuestRule(std::function<bool(AccountId)> rule) { _guestRule = std::move(rule); }
    bool admits(AccountId account) const;

    /// `send("flp", cards)`, to everyone in the room.
    template <class... Values>
    void send(std::string_view name, const Values&... values) const {
        sendMessage(replyMessage(reply(name, values...)));
    }
    void sendMessage(const Json& message) const;

    Json toJson() const;

private:
    friend class World;

    int _id;
    Zone _zone;
    std::string _name;
    int _seats;
    std::vector<User*> _users;
    Variables _variables;
    int _privateNumber = 0;
    std::optional<std::set<AccountId>> _guestList;
    std::function<bool(AccountId)> _guestRule;
    std::unique_ptr<RoomExtension> _extension;
};

} // namespace fennimar::server
