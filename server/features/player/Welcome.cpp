/*
 * Fills in the social side of the game, once for the house players among themselves and then for
 * each new account. The first function does its work only while the likes table is empty. The
 * second ties a newcomer to the host and to a random few house players, then posts a starting set
 * of messages. It counts on at least one house player besides the host.
 */
#include "server/features/player/Welcome.h"

#include <algorithm>

#include "server/core/Context.h"
#include "server/features/lobby/PrivateRooms.h"

namespace fennimar::server {
namespace {

constexpr int BUDDIES_PER_HOUSE_PLAYER = 3;
constexpr int MOST_LIKES = 40;
/// Some to follow to their tables, and some who are free to be invited.
constexpr int SEATED_BUDDIES = 3;
constexpr int IDLE_BUDDIES = 3;

constexpr double GIFT = 1000;
constexpr double TOURNAMENT_PRIZE = 2500;
constexpr double BULLION = 10;

// The recipient is left for the caller to fill in. The 10000 in the first text is the fifth day's
// total without VIP, 5000 daily chips plus 5 times 1000 for the run, so it has to change together
// with the constants in Bonuses.cpp.
std::vector<Message> firstMessages(AccountId buddy, AccountId stranger) {
    return {
        {.type = MessageType::SYSTEM,
         .text = "Free chips every day",
         .body = "Come back each day for your Daily Bonus and a Bonus Card. Five days in a row are worth "
                 "{{#Money}}10000{{/Money}} chips a day!"},
        {.type = MessageType::ADMIN,
         .text = "Welcome to Fennimar Zavez",
         .body = "We have put {{#Money}}" + field(Accounts::STARTING_CHIPS) +
                 "{{/Money}} chips in your account.\nPlay fair, be kind in the chat, and good luck at the tables!"},
        {.type = MessageType::CHIP_GIFT, .sender = buddy, .amount = GIFT},
        {.type = MessageType::FRIEND_REQUEST, .sender = stranger},
        {.type = MessageType::THE_A_LIST},
        {.type = MessageType::BULLION_FEATURES,
         .text = "You have been given " + field(BULLION) + " bullion to start your collection.",
         .title = "Welcome Bullion"},
        {.type = MessageType::TOURNAMENT, .text = "w", .amount = TOURNAMENT_PRIZE},
    };
}

} // namespace

void introduceHousePlayers(Context& server) {
    if (server.database.row("SELECT 1 FROM likes")) return;
    const std::vector<AccountId>& house = server.housePlayers.all();
    const auto meet = [&](AccountId account, int count, auto relate) {
        // A pick of the account itself uses up a turn, and a player may come up twice, so the
        // count is an upper limit.
        for (; count > 0; --count) {
            if (const AccountId other = server.random.pick(house); other != account) relate(other);
        }
    };
    // A single like makes the check above skip this work from then on, so a half-written set must
    // not remain.
    server.database.transaction([&] {
        for (const AccountId account : house) {
            meet(account, BUDDIES_PER_HOUSE_PLAYER,
                 [&](AccountId other) { server.relations.makeBuddies(account, other); });
            meet(account, server.random.below(MOST_LIKES),
                 [&](AccountId other) { server.relations.setLike(other, account, true); });
        }
    });
}

void welcome(Context& server, AccountId account) {
    const AccountId host = houseHost(server);
    server.relations.makeBuddies(account, host);
    server.relations.setLike(host, account, true);

    std::vector<AccountId> house = server.housePlayers.all();
    std::erase(house, host);
    std::ranges::shuffle(house, server.random);
    // Taken off the list before the loop, so that the friend request does not come from somebody
    // who is already a buddy.
    const AccountId stranger = house.back();
    house.pop_back();
    int seated = 0;
    int idle = 0;
    for (const AccountId other : house) {
        // Each branch raises its own counter: five seated and ten idle players give three buddies
        // of each sort.
        const bool wanted = server.world.userOf(other) ? seated++ < SEATED_BUDDIES : idle++ < IDLE_BUDDIES;
        if (wanted) server.relations.makeBuddies(account, other);
    }

    server.accounts.addBullion(account, BULLION);
    for (Message& message : firstMessages(host, stranger)) {
        message.recipient = account;
        server.messages.post(message);
    }
}

} // namespace fennimar::server
