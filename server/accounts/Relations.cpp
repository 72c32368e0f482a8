/*
 * Stores how accounts stand to one another in the tables `buddies`, `likes` and `mutes`. A
 * friendship is two rows, one for each direction, so either side is found by its own id; likes and
 * mutes are a single row and hold one way. A request that is still open is not kept here but found
 * among the messages.
 */
#include "server/accounts/Relations.h"

#include "platform/core/Numbers.h"
#include "server/accounts/Database.h"
#include "server/accounts/Messages.h"

namespace fennimar::server {
namespace {

std::vector<AccountId> accountsIn(const std::vector<Fields>& rows) {
    std::vector<AccountId> accounts;
    accounts.reserve(rows.size());
    for (const Fields& row : rows) accounts.push_back(row.integer(0));
    return accounts;
}

} // namespace

// The first that applies wins, so a blocked buddy shows as blocked. Only what `account` did
// counts: a block or a request from `other` gives no status of its own here.
FriendStatus Relations::status(AccountId account, AccountId other) const {
    if (mutes(account, other, Mute::BLOCK)) return FriendStatus::BLOCKED;
    if (areBuddies(account, other)) return FriendStatus::BUDDIES;
    return _messages.buddyRequest(account, other) ? FriendStatus::REQUEST_SENT : FriendStatus::NONE;
}

bool Relations::areBuddies(AccountId account, AccountId other) const {
    return _database.row("SELECT 1 FROM buddies WHERE account = ? AND other = ?", account, other).has_value();
}

std::vector<AccountId> Relations::buddiesOf(AccountId account) const {
    // The join is there for the order by name; it also leaves out buddies whose account no longer
    // exists.
    return accountsIn(_database.rows(
        "SELECT other FROM buddies JOIN accounts ON id = other WHERE account = ? ORDER BY name", account));
}

void Relations::makeBuddies(AccountId account, AccountId other) {
    // The numbered parameters put the two ids in twice, once each way round. A row that is a
    // duplicate is ignored, so the other can still be added.
    _database.run("INSERT OR IGNORE INTO buddies VALUES (?1, ?2), (?2, ?1)", account, other);
}

bool Relations::partBuddies(AccountId account, AccountId other) {
    // Takes both directions at once, whichever side asks, so that no half of a friendship remains.
    return _database.run("DELETE FROM buddies WHERE (account, other) IN (VALUES (?1, ?2), (?2, ?1))", account, other);
}

bool Relations::likes(AccountId account, AccountId other) const {
    return _database.row("SELECT 1 FROM likes WHERE liked = ? AND account = ?", other, account).has_value();
}

int Relations::likeCount(AccountId account) const {
    return toInteger(_database.number("SELECT count(*) FROM likes WHERE liked = ?", account));
}

bool Relations::setLike(AccountId account, AccountId other, bool like) {
    // The liked account comes first in the table, so the arguments are the other way round from
    // this method's own.
    return like ? _database.run("INSERT OR IGNORE INTO likes VALUES (?, ?)", other, account)
                : _database.run("DELETE FROM likes WHERE liked = ? AND account = ?", other, account);
}

bool Relations::mutes(AccountId account, AccountId other, Mute setting) const {
    return _database.row("SELECT 1 FROM mutes WHERE account = ? AND other = ? AND setting = ?", account, other, setting)
        .has_value();
}

std::vector<AccountId> Relations::mutedBy(AccountId account) const {
    // Someone muted under several settings has several rows, but is listed once.
    return accountsIn(_database.rows("SELECT DISTINCT other FROM mutes WHERE account = ?", account));
}

void Relations::setMute(AccountId account, AccountId other, Mute setting, bool mute) {
    if (mute) {
        _database.run("INSERT OR IGNORE INTO mutes VALUES (?, ?, ?)", account, other, setting);
    } else {
        // Lifts this one setting; others for the same pair stay.
        _database.run("DELETE FROM mutes WHERE account = ? AND other = ? AND setting = ?", account, other, setting);
    }
}

} // namespace fennimar::server
