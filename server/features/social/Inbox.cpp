/*
 * Answers a player's requests about stored messages, most of them as commands over the game
 * connection and the full text of one as a web post. A command looks messages up with the id of
 * the player who sent it, and what becomes of a message depends on its type. Friend requests are
 * handed to the buddy code, while messages with chips pay out once and are removed.
 */
#include "server/features/social/Inbox.h"

#include <algorithm>
#include <optional>

#include "server/features/social/Buddies.h"

namespace fennimar::server {
namespace {

/// A gift goes back as a request on the social network, so it cannot where either player has no identity there (a
/// guest) or the sender is gone. That they are no longer buddies, or that a gift already went to the sender within
/// the day, is for the gift's own check to say, with its own answer.
bool mayReturnGift(const Account& reader, const std::optional<Account>& sender) {
    return sender && !sender->socialId.empty() && !reader.socialId.empty();
}

// The link field has two uses: for a chip gift it says whether a gift can be returned, for other
// types it carries the title. A sender whose account is gone is written with the id and name of an
// empty `Account`.
std::string messageRecord(const Command& command, const Message& message) {
    const std::optional<Account> found = command.server.accounts.find(message.sender);
    const Account sender = found.value_or(Account{});
    const std::string link =
        message.type == MessageType::CHIP_GIFT ? field(mayReturnGift(command.sender, found)) : message.title;
    return record(';', message.id, message.type, message.text, link, message.amount, sender.id, sender.name);
}

std::optional<Message> messageIn(const Command& command) {
    return command.server.messages.find(command.sender.id, command.params["id"].integer());
}

void list(const Command& command) {
    Messages& messages = command.server.messages;
    command.user.send("rML", listOf(messages.of(command.sender.id), ':', std::bind_front(messageRecord, command)));
    messages.markAllRead(command.sender.id);
}

// The first word of the answer tells what was accepted. A gift of 500 chips gives "gift", 500 and
// an empty name, while an unknown id, or a message that is no friend request and holds no chips,
// gives "none" and changes nothing.
void accept(const Command& command) {
    Context& server = command.server;
    const auto message = messageIn(command);
    if (message && message->type == MessageType::FRIEND_REQUEST) {
        acceptBuddyRequest(server, *message);
        command.user.send("rMA", "friend", 0, server.accounts.get(message->sender).name);
    } else if (message && message->amount > 0) {
        // Removed before the credit, so that accepting the same id again finds no message and pays
        // nothing.
        server.messages.remove(*message);
        server.accounts.credit(command.sender.id, message->amount);
        command.user.send("rMA", message->type == MessageType::CHIP_GIFT ? "gift" : "win", message->amount, "");
    } else {
        command.user.send("rMA", "none", 0, "");
    }
}

void discard(Context& server, const Message& message) {
    if (message.type == MessageType::FRIEND_REQUEST) return declineBuddyRequest(server, message);
    server.messages.remove(message);
}

void removeOne(const Command& command) {
    if (const auto message = messageIn(command)) {
        discard(command.server, *message);
        // `message` is a copy of its own, so its sender can still be read after the removal. A
        // sender without an account cannot be blocked.
        const auto sender = command.server.accounts.find(message->sender);
        if (sender && command.params["blocked"].flag()) {
            changeMute(command.server, command.sender.id, *sender, Mute::BLOCK, true);
        }
    }
    // Sent also when no message had that id.
    command.user.send("rMD");
}

void removeAll(const Command& command) {
    // The types come joined by colons and are compared as written text, each piece as a whole.
    const Fields types(command.params["type"].text(), ':');
    for (const Message& message : command.server.messages.of(command.sender.id)) {
        if (std::ranges::count(types, field(message.type)) > 0) discard(command.server, message);
    }
    command.user.send("rMDA");
}

HttpResponse sendBody(const Visit& visit) {
    const auto reader = visit.provenAccount("id");
    const auto message =
        reader ? visit.server.messages.find(reader->id, toInteger(visit.fields.text("msg_id"))) : std::nullopt;
    // An unproven reader and an unknown message get the same answer.
    if (!message) return HttpResponse::text("success=0");
    return HttpResponse::text(Form{{"success", "1"}, {"message", message->body}}.encode());
}

} // namespace

void addInbox(Routes& routes) {
    routes.addCommands({
        {"gMC", [](const Command& command) { command.server.messages.sendUnreadCount(command.sender.id); }},
        {"gML", list},
        {"sMA", accept},
        {"sMD", removeOne},
        {"sMDA", removeAll},
    });
    routes.addPosts({{"message-detail.php", sendBody}});
}

} // namespace fennimar::server
