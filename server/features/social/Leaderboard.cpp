/*
 * Ranks the accounts afresh for each request and keeps nothing between requests. `sendRanking`
 * filters the accounts by group, sorts them by the chosen measure, numbers them and only then cuts
 * the list, so the reader's own row can carry a rank beyond it. Buddies who are online take a path
 * of their own, without ranks. What a row tells about a player's table and relations depends on
 * who is reading.
 */
#include "server/features/social/Leaderboard.h"

#include <algorithm>

#include "server/features/social/ChipGifts.h"

namespace fennimar::server {
namespace {

constexpr std::size_t LISTED = 50;

/// The values of both are those of the command.
enum class Group { WORLD, COUNTRY, BUDDIES, BUDDIES_ONLINE, VIP };
// The command's number is cast straight to these, so their order is part of the protocol: filter 2
// means `LIKES`.
enum class Measure { EXPERIENCE, CHIPS, LIKES, BULLION };

// Likes are counted once, when the entry is made, so that sorting need not ask for them again.
struct Entry {
    Account account;
    int likes = 0;
    /// 0 for somebody who is not in the ranking.
    int rank = 0;
};

struct Whereabouts {
    bool online = false;
    Zone zone = Zone::OFFLINE;
    /// The rest is for a table only.
    int room = 0;
    std::string roomName;
    bool invited = false;
};

// Tells only what the reader may know. A player at a table that does not admit the reader is shown
// with its id but without its name, and `invited` is set only for a private table that does admit
// the reader. House accounts without a connection count as online in London.
Whereabouts whereaboutsOf(const Command& command, const Account& account) {
    const User* user = command.server.world.userOf(account.id);
    if (!user) return account.isHouse ? Whereabouts{true, Zone::LONDON} : Whereabouts{};
    const Room* room = user->room();
    if (!room || !room->isGame()) return {true, user->zone()};
    if (!room->admits(command.sender.id)) return {true, user->zone(), room->listedId()};
    return {true, user->zone(), room->listedId(), room->name(), room->isPrivate()};
}

// The reader is listed among their own buddies. A group number that is not in the enum falls to
// the default and ranks everybody.
bool belongs(const Command& command, Group group, const Account& account) {
    const bool isOwn = account.id == command.sender.id;
    switch (group) {
        case Group::COUNTRY: return account.flag == command.sender.flag;
        case Group::BUDDIES: return isOwn || command.server.relations.areBuddies(command.sender.id, account.id);
        case Group::VIP: return account.isVip(command.server.scheduler.now());
        default: return true;
    }
}

// An unknown measure counts as chips. Everything becomes a double so that the sort has one type of
// key.
double score(const Entry& entry, Measure measure) {
    switch (measure) {
        case Measure::EXPERIENCE: return entry.account.experience;
        case Measure::LIKES: return entry.likes;
        case Measure::BULLION: return entry.account.bullion;
        default: return entry.account.chips;
    }
}

/// The first nine fields, which every kind of row has.
std::string rowStart(const Entry& entry, const Whereabouts& where) {
    const Account& account = entry.account;
    return record('|', account.id, account.name, account.chips, account.experience, where.online, where.zone,
                  where.room, account.flag, entry.rank);
}

std::string relationFields(const Command& command, const Account& account, const Whereabouts& where) {
    return record('|', maySendChipGift(command.server, command.sender, account),
                  command.server.relations.status(command.sender.id, account.id), where.invited);
}

// Counts the likes itself, because the reader may have no entry in the ranking. Gift and buddy
// fields are left out, as they concern two different players.
std::string ownRow(const Command& command, int rank) {
    const Account& own = command.sender;
    return record('|', rowStart({.account = own, .rank = rank}, whereaboutsOf(command, own)),
                  command.server.relations.likeCount(own.id), own.isVip(command.server.scheduler.now()), own.bullion);
}

// After the nine common fields come three about the relation, so likes are the 13th field. The
// constant 0 is the 15th and keeps bullion in the 16th.
std::string rankedRow(const Command& command, const Entry& entry) {
    const Whereabouts where = whereaboutsOf(command, entry.account);
    return record('|', rowStart(entry, where), relationFields(command, entry.account, where), entry.likes,
                  entry.account.isVip(command.server.scheduler.now()), 0, entry.account.bullion);
}

void sendBuddiesOnline(const Command& command) {
    std::vector<std::string> rows;
    for (const AccountId id : command.server.relations.buddiesOf(command.sender.id)) {
        const Account buddy = command.server.accounts.get(id);
        const Whereabouts where = whereaboutsOf(command, buddy);
        // Buddies keep the order of `buddiesOf`, with rank 0 and no limit on their number.
        if (!where.online) continue;
        rows.push_back(record('|', rowStart({buddy}, where), relationFields(command, buddy, where), where.roomName,
                              where.invited, buddy.isVip(command.server.scheduler.now())));
    }
    command.user.send("rFLO", ownRow(command, 0), listOf(rows, ';'));
}

void sendRanking(const Command& command) {
    const auto group = static_cast<Group>(command.params["type"].integer());
    if (group == Group::BUDDIES_ONLINE) return sendBuddiesOnline(command);

    std::vector<Entry> entries;
    for (const Account& account : command.server.accounts.all()) {
        // Left out before the numbering, so that banned accounts take up no rank. A reader who is
        // left out keeps rank 0.
        if (account.isBanned || !belongs(command, group, account)) continue;
        entries.push_back({account, command.server.relations.likeCount(account.id)});
    }
    const auto measure = static_cast<Measure>(command.params["filter"].integer());
    // Highest first. Equal scores keep the order of the accounts and still get ranks of their own:
    // 900, 900 and 500 become 1, 2 and 3.
    std::ranges::stable_sort(entries, std::greater(), [measure](const Entry& entry) { return score(entry, measure); });

    int rank = 0;
    int ownRank = 0;
    for (Entry& entry : entries) {
        entry.rank = ++rank;
        if (entry.account.id == command.sender.id) ownRank = rank;
    }
    // Cut after the numbering: a reader in place 73 gets 50 rows and an own row with rank 73.
    entries.resize(std::min(entries.size(), LISTED));
    command.user.send("rFL", ownRow(command, ownRank), listOf(entries, ';', std::bind_front(rankedRow, command)));
}

} // namespace

void addLeaderboard(Routes& routes) {
    routes.addCommands({{"gFL", sendRanking}});
}

} // namespace fennimar::server
