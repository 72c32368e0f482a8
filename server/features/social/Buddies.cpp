/*
 * Handles friendships, likes and mutes, and sends the players concerned their new state. A request
 * for friendship waits as a message in the recipient's inbox until it is accepted, declined or
 * swept away by a block. Accepting and declining share their ending, which removes the message,
 * tells the sender if online and sends both sides their status. House players go through the same
 * steps, but answer from a timer. Changes are stored before the status is sent, since the status
 * is read afresh from the relations.
 */
#include "server/features/social/Buddies.h"

#include <algorithm>

#include "server/core/Failures.h"

namespace fennimar::server {
namespace {

constexpr double HOUSE_PLAYER_DELAY = 4;
constexpr double HOUSE_PLAYER_RETRY = 1;
// The order matters to the client: a setting arrives as an index into this array, and the list of
// mutes sends its flags in the same order.
constexpr std::array MUTES{Mute::BLOCK, Mute::LOVE, Mute::CHAT, Mute::GIFTS};

// The status is the one seen from the account's side, so telling both players takes two calls with
// the ids swapped.
void sendStatus(Context& server, AccountId account, AccountId other) {
    const FriendStatus status = server.relations.status(account, other);
    server.world.sendTo(
        account, "rFS", other,
        Json::object({{"friendStatus", field(status)}, {"isBlocked", status == FriendStatus::BLOCKED}}));
}

void sendStatusToBoth(Context& server, AccountId one, AccountId other) {
    sendStatus(server, one, other);
    sendStatus(server, other, one);
}

// The request is still read after its removal, so the caller must pass a message that outlives its
// place in the inbox. The name in the push is that of the recipient, who gave the answer.
void finishRequest(Context& server, const Message& request, std::string_view push) {
    server.messages.remove(request);
    if (const User* sender = server.world.userOf(request.sender)) {
        const std::string name = server.accounts.get(request.recipient).name;
        sender->sendReply(adminPush(push, request.recipient, request.sender, name));
    }
    sendStatusToBoth(server, request.sender, request.recipient);
}

/// Accepts the request, as a house player does, or tries again later when the database cannot take it now.
void answerAsHouse(Context& server, AccountId house, int request, double delay) {
    // Only the ids are kept for the timer, and the request is looked up again when it fires, as it
    // may have been removed meanwhile; then nothing is left to do. A failed transaction schedules
    // the whole step again after HOUSE_PLAYER_RETRY, for as long as it keeps failing.
    server.scheduler.later(delay, [&server, house, request] {
        const bool kept = survive([&] {
            server.database.transaction([&] {
                if (const auto waiting = server.messages.find(house, request)) acceptBuddyRequest(server, *waiting);
            });
        });
        if (!kept) answerAsHouse(server, house, request, HOUSE_PLAYER_RETRY);
    });
}

void postRequest(Context& server, const Account& sender, const Account& recipient) {
    const int id =
        server.messages.post({.recipient = recipient.id, .type = MessageType::FRIEND_REQUEST, .sender = sender.id});
    if (const User* user = server.world.userOf(recipient.id)) {
        user->sendReply(adminPush("mBR", sender.id, recipient.id, id, sender.name));
    }
    // A house player's request is stored like any other and answered by a timer, so it is still in
    // the inbox if the server stops before then.
    if (recipient.isHouse) answerAsHouse(server, recipient.id, id, HOUSE_PLAYER_DELAY);
}

void requestBuddy(const Command& command) {
    Context& server = command.server;
    const AccountId own = command.sender.id;
    const auto other = command.accountIn("id");
    if (!other) return;
    // A new request needs two different players with no standing between them, and a recipient who
    // has not blocked the sender. Otherwise the sender just gets the current status.
    if (other->id != own && server.relations.status(own, other->id) == FriendStatus::NONE &&
        !server.relations.mutes(other->id, own, Mute::BLOCK)) {
        // If the other player has already asked, the two requests cross: that one is accepted
        // instead of posting a second.
        if (const auto crossing = server.messages.buddyRequest(other->id, own))
            return acceptBuddyRequest(server, *crossing);
        postRequest(server, command.sender, *other);
    }
    sendStatus(server, own, other->id);
}

void removeBuddy(const Command& command) {
    const AccountId other = command.params["id"].integer();
    // The other player hears of it only if there was a friendship to end; the sender gets the
    // status either way.
    if (command.server.relations.partBuddies(command.sender.id, other)) {
        command.user.send("rBROK", other);
        sendStatus(command.server, other, command.sender.id);
    } else {
        command.user.send("rBRKO");
    }
    sendStatus(command.server, command.sender.id, other);
}

void listBuddies(const Command& command) {
    const auto shown = command.accountInOrOwn("dbid");
    const std::vector<AccountId> all = command.server.relations.buddiesOf(shown ? shown->id : 0);
    // The end is exclusive and the whole list is the default. With 10 buddies, 8 to 20 becomes 8
    // to 10 and gives two entries. The end is held at or above the start, because subspan must not
    // get a negative length.
    const int first = std::clamp(command.params["startVal"].integer(), 0, countOf(all));
    const int last = std::clamp(command.params["endVal"].integer(countOf(all)), first, countOf(all));
    const auto page = std::span(all).subspan(first, last - first);
    // The ids and the names go out as two lists in the same order, so that they can be paired by
    // position.
    command.user.send("rFSLR", listOf(page, '|'),
                      listOf(page, '|', [&](AccountId buddy) { return command.server.accounts.get(buddy).name; }));
}

void sendLike(const Command& command) {
    const AccountId other = command.params["id"].integer();
    command.user.send("rLU", other, command.server.relations.likes(command.sender.id, other));
}

void like(Context& server, const Account& admirer, AccountId other) {
    Relations& relations = server.relations;
    // A like for somebody who has blocked the admirer is stored all the same, but not announced.
    if (!relations.setLike(admirer.id, other, true) || relations.mutes(other, admirer.id, Mute::BLOCK)) return;
    // The last value tells whether the liking is mutual.
    server.world.sendTo(other, "uUL", admirer.id, admirer.name, relations.likes(other, admirer.id) ? "true" : "false");
}

void changeLike(const Command& command) {
    Context& server = command.server;
    const auto other = command.accountIn("id");
    if (other && other->id != command.sender.id && command.params["like"].flag()) {
        like(server, command.sender, other->id);
        if (other->isHouse) {
            // The house player likes back after a delay. The account is copied into the timer,
            // since neither the command nor the local value lasts that long.
            server.scheduler.later(HOUSE_PLAYER_DELAY,
                                   [&server, house = *other, own = command.sender.id] { like(server, house, own); });
        }
    } else if (other) {
        // Reached when a like is taken back, and also for a like of oneself, which is thus never
        // set.
        server.relations.setLike(command.sender.id, other->id, false);
    }
    sendLike(command);
}

void listMutes(const Command& command) {
    const Relations& relations = command.server.relations;
    Json records = Json::array();
    for (const AccountId other : relations.mutedBy(command.sender.id)) {
        const auto isSet = [&](Mute setting) { return relations.mutes(command.sender.id, other, setting); };
        records.push(Json::object({
            {"blockedUser", field(other)},
            {"muteData", listOf(MUTES, '|', isSet)},
            {"firstName", command.server.accounts.get(other).name},
        }));
    }
    command.user.send("rBD", Json::object({{"responseData", std::move(records)}}));
}

/// Checks the parameters that "gBS" and "sCBS" share.
Routes::CommandHandler aboutOneMute(void (*handler)(const Command&, const Account& other, Mute setting)) {
    return [handler](const Command& command) {
        const auto other = command.accountIn("blocked_dbid");
        // A missing setting becomes -1, which is no index, so the command is dropped without an
        // answer, as it is for an unknown account or one's own.
        const int setting = command.params["setting"].integer(-1);
        if (other && other->id != command.sender.id && isIndexOf(setting, MUTES))
            handler(command, *other, MUTES[setting]);
    };
}

void sendMute(const Command& command, const Account& other, Mute setting) {
    command.user.send("rBS", other.id, other.name, setting,
                      command.server.relations.mutes(command.sender.id, other.id, setting));
}

void setMute(const Command& command, const Account& other, Mute setting) {
    changeMute(command.server, command.sender.id, other, setting, command.params["value"].flag());
}

} // namespace

void addBuddies(Routes& routes) {
    routes.addCommands({
        {"gFS",
         [](const Command& command) { sendStatus(command.server, command.sender.id, command.params["id"].integer()); }},
        {"sAB", requestBuddy},
        {"sRB", removeBuddy},
        {"gFSL", listBuddies},
        {"gLU", sendLike},
        {"sLU", changeLike},
        {"gBD", listMutes},
        {"gBS", aboutOneMute(sendMute)},
        {"sCBS", aboutOneMute(setMute)},
    });
}

void acceptBuddyRequest(Context& server, const Message& request) {
    // The friendship must be made first, because finishRequest sends both players their status.
    server.relations.makeBuddies(request.sender, request.recipient);
    finishRequest(server, request, "mUABR");
    server.career.buddyMade(request.sender);
    server.career.buddyMade(request.recipient);
}

void declineBuddyRequest(Context& server, const Message& request) {
    finishRequest(server, request, "mUDBR");
}

void changeMute(Context& server, AccountId account, const Account& other, Mute setting, bool mute) {
    server.relations.setMute(account, other.id, setting, mute);
    server.world.sendTo(account, "rCBS", other.id, other.name, setting, mute);
    // The other mutes do not touch the friendship, so the status needs no update.
    if (setting != Mute::BLOCK) return;
    if (mute) {
        server.relations.partBuddies(account, other.id);
        // Requests in both directions are removed directly, without the push that declining sends.
        // Lifting the block later brings back neither them nor the friendship.
        if (const auto sent = server.messages.buddyRequest(account, other.id)) server.messages.remove(*sent);
        if (const auto received = server.messages.buddyRequest(other.id, account)) server.messages.remove(*received);
    }
    sendStatusToBoth(server, account, other.id);
}

void answerWaitingBuddyRequests(Context& server) {
    for (const AccountId house : server.housePlayers.all()) {
        for (const Message& message : server.messages.of(house)) {
            // Accepts at once, without the usual delay, and leaves messages of other types in the
            // inbox.
            if (message.type == MessageType::FRIEND_REQUEST) acceptBuddyRequest(server, message);
        }
    }
}

} // namespace fennimar::server
