#pragma once

#include <string>

#include "server/accounts/Account.h"
#include "server/core/Variables.h"
#include "server/core/Zone.h"

namespace fennimar::server {

class Connection;
class Database;
class Room;

/// An account while it is logged into a zone. A house player is a user without a connection.
///
/// What is sent to a user while the database's transaction is open tells of that work, and so waits until the work is
/// kept, in order, and is dropped when it is undone.
class User {
public:
    User(int id, AccountId account, Zone zone, Connection* connection, Database& database)
        : _id(id), _account(account), _zone(zone), _connection(connection), _database(database) {}
    User(const User&) = delete;

    /// The server user id, which is a new one at each login.
    int id() const { return _id; }
    /// The database id, which is also the login name.
    AccountId account() const { return _account; }
    std::string shownName() const { return _variables.text("realName"); }
    bool isHouse() const { return _connection == nullptr; }

    Zone zone() const { return _zone; }
    /// Null between the login and the first join.
    Room* room() const { return _room; }

    /// Whoever joins a table watches it until the table says otherwise. The setters tell everyone in the room.
    bool isSpectator() const { return _spectator; }
    void setSpectator(bool spectator);
    const Variables& variables() const { return _variables; }
    void setVariables(const VariableChanges& changes);

    /// `send("sitOK", seat)`
    template <class... Values>
    void send(std::string_view name, const Values&... values) const {
        if (!isHouse()) sendReply(reply(name, values...));
    }
    void sendReply(const Reply& reply) const;
    void sendMessage(const Json& message) const;
    /// A message already written out, as a room writes it once for all its users.
    void sendText(const std::string& message) const;

    Json toJson() const;

private:
    friend class World;

    int _id;
    AccountId _account;
    Zone _zone;
    Connection* _connection;
    Database& _database;
    Room* _room = nullptr;
    bool _spectator = false;
    Variables _variables;
};

Json replyMessage(const Reply& reply);

} // namespace fennimar::server
