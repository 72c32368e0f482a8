#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/accounts/Account.h"

namespace fennimar::server {

class Database;
class World;

/// The values are those of the protocol.
enum class MessageType { CHIP_GIFT, ADMIN, TOURNAMENT, FRIEND_REQUEST, THE_A_LIST, BULLION_FEATURES, SYSTEM = 255 };

struct Message {
    int id = 0;
    AccountId recipient = 0;
    MessageType type = MessageType::SYSTEM;
    AccountId sender = 0;
    /// These two are listed, so they hold no ":" or ";".
    std::string text;
    std::string title;
    /// What an administrators' message or a promotion says when it is opened.
    std::string body;
    /// The chips that accepting it brings.
    double amount = 0;
};

/// The inboxes. A recipient who is logged in is told each new number of unread messages.
class Messages {
public:
    Messages(Database& database, World& world) : _database(database), _world(world) {}

    /// Gives the message's id.
    int post(const Message& message);
    /// Newest first.
    std::vector<Message> of(AccountId recipient) const;
    /// Nothing unless the message is in that inbox.
    std::optional<Message> find(AccountId recipient, int id) const;
    std::optional<Message> buddyRequest(AccountId sender, AccountId recipient) const;
    void remove(const Message& message);

    void markAllRead(AccountId recipient);
    void sendUnreadCount(AccountId recipient) const;

private:
    Database& _database;
    World& _world;
};

} // namespace fennimar::server
