/*
 * Keeps the inboxes in the `messages` table and tells recipients how many messages are unread.
 * `post`, `remove` and `markAllRead` change the table first and then call `sendUnreadCount`, which
 * counts afresh, so no running number has to be kept right.
 */
#include "server/accounts/Messages.h"

#include "server/accounts/Database.h"
#include "server/core/World.h"

namespace fennimar::server {
namespace {

// Reads the columns by position from `SELECT *`, so the table must begin with these eight in this
// order; a column put among them would shift the rest.
Message messageFrom(const Fields& row) {
    return {
        .id = row.integer(0),
        .recipient = row.integer(1),
        .type = static_cast<MessageType>(row.integer(2)),
        .sender = row.integer(3),
        .text = row.text(4),
        .title = row.text(5),
        .body = row.text(6),
        .amount = row.number(7),
    };
}

std::optional<Message> messageFrom(const std::optional<Fields>& row) {
    return row ? std::optional(messageFrom(*row)) : std::nullopt;
}

} // namespace

int Messages::post(const Message& message) {
    // The id comes back from the insert itself, so no second query is needed to find the new row.
    const double id = _database.number(
        "INSERT INTO messages (recipient, type, sender, text, title, body, amount) VALUES (?, ?, ?, ?, ?, ?, ?) "
        "RETURNING id",
        message.recipient, message.type, message.sender, message.text, message.title, message.body, message.amount);
    sendUnreadCount(message.recipient);
    return toInteger(id);
}

std::vector<Message> Messages::of(AccountId recipient) const {
    std::vector<Message> messages;
    for (const Fields& row : _database.rows("SELECT * FROM messages WHERE recipient = ? ORDER BY id DESC", recipient)) {
        messages.push_back(messageFrom(row));
    }
    return messages;
}

std::optional<Message> Messages::find(AccountId recipient, int id) const {
    return messageFrom(_database.row("SELECT * FROM messages WHERE recipient = ? AND id = ?", recipient, id));
}

std::optional<Message> Messages::buddyRequest(AccountId sender, AccountId recipient) const {
    // Looks one way only: a request from the recipient to the sender is not found.
    return messageFrom(_database.row("SELECT * FROM messages WHERE recipient = ? AND sender = ? AND type = ?",
                                     recipient, sender, MessageType::FRIEND_REQUEST));
}

void Messages::remove(const Message& message) {
    // The row is found by id alone, but the count goes to the recipient named in `message`, so
    // pass one that was read from the inbox.
    _database.run("DELETE FROM messages WHERE id = ?", message.id);
    sendUnreadCount(message.recipient);
}

void Messages::markAllRead(AccountId recipient) {
    // When nothing was unread no row changes, and no count is sent.
    if (_database.run("UPDATE messages SET seen = 1 WHERE recipient = ? AND NOT seen", recipient)) {
        sendUnreadCount(recipient);
    }
}

void Messages::sendUnreadCount(AccountId recipient) const {
    _world.sendTo(recipient, "rMC",
                  _database.number("SELECT count(*) FROM messages WHERE recipient = ? AND NOT seen", recipient));
}

} // namespace fennimar::server
