/*
 * Answers the lobby's commands, mostly with a single reply to the sender. Commands that name a
 * room or player look them up in the world and check that the sender is admitted before telling or
 * moving anything. The invitation code is shared with private rooms, which call it once a creator
 * enters a new room.
 */
#include "server/features/lobby/Lobby.h"

#include <set>

#include "server/tables/Gifts.h"

namespace fennimar::server {
namespace {

constexpr std::string_view ADVERT_PICTURE = "images/adverts/start_game.png";
constexpr int OPEN_THE_SHOP = 2;

void sendSeats(const Command& command) {
    const Room* room = command.server.world.room(command.params["table_id"].integer());
    // An unknown room, one without an extension and one that does not admit the sender all get the
    // same answer: no seats and an empty list.
    if (!room || !room->extension() || !room->admits(command.sender.id)) return command.user.send("rTP", 0, "");
    command.user.send("rTP", room->seats(), listOf(room->extension()->takenSeats(), '|', [](const TakenSeat& taken) {
                          const Variables& shown = taken.user->variables();
                          return record(';', taken.seat, taken.user->shownName(), shown.text("level"),
                                        shown.text("level_str"), taken.chips, taken.user->account());
                      }));
}

void followPlayer(const Command& command) {
    const User* followed = command.server.world.userOf(command.params["user_id"].integer());
    Room* room = followed ? followed->room() : nullptr;
    // Joining does not change a user's zone, so a player can be followed only within the sender's
    // own zone.
    if (!room || !room->isGame() || room->zone() != command.user.zone() || !room->admits(command.sender.id)) {
        return command.user.send("tJKO");
    }
    command.server.world.join(command.user, *room);
}

void invite(const Command& command) {
    Room* room = command.user.room();
    // The room must be the one the sender is in now; a request for another is dropped without a
    // reply.
    if (!room || !room->isGame() || room->id() != command.params["roomId"].integer()) return;
    inviteBuddies(command.server, command.user, *room, command.params["invitedUsers"]);
}

void sendGifts(const Command& command) {
    command.user.send("rGL", command.params["id"].integer(), giftRecords(command.params["type"].text()));
}

void sendAdminLines(const Command& command) {
    const Json line = Json::object({
        {"id", 1},
        {"sender_name", "Fennimar Zavez"},
        {"message", "Good luck! Running low? <a href='#chips'>Get more chips</a>."},
        {"color_code", "#ffcc33"},
        {"sfs_room_id", 0},
        {"loop_count", -1},
        {"interval_secs", 15 * MINUTE},
    });
    command.user.send("rSACSRM", Json::object({{"responseData", Json::array({line})}}));
}

} // namespace

void addLobby(Routes& routes) {
    routes.addCommands({
        // A room that a player may not enter is left out of their room list, so there is none to hide.
        {"gHR", [](const Command& command) { command.user.send("rUHR", ""); }},
        {"gSGAD", [](const Command& command) { command.user.send("rSGAD", 1, ADVERT_PICTURE, OPEN_THE_SHOP, ""); }},
        {"gTP", sendSeats},
        {"rJU", followPlayer},
        {"aIF", invite},
        {"gGL", sendGifts},
        {"gSACSRM", sendAdminLines},
    });
}

// The room must have an extension, which is used here without a check.
void inviteBuddies(Context& server, const User& user, Room& room, const Json& accounts) {
    std::set<AccountId> invited;
    for (const Json& account : accounts.items()) invited.insert(account.integer());

    // Going through the buddies rather than the given list leaves out strangers, and the set makes
    // a repeated id count once.
    for (const AccountId buddy : server.relations.buddiesOf(user.account())) {
        if (!invited.contains(buddy)) continue;
        // The invitation is recorded even for a buddy who is not logged in; only the message below
        // needs them to be present.
        room.invite(buddy);
        server.world.sendTo(buddy, "uFI", user.shownName(), user.account(), room.name(), room.listedId(), room.zone());
        if (server.housePlayers.includes(buddy)) room.extension()->onHousePlayerInvited(buddy);
    }
}

} // namespace fennimar::server
