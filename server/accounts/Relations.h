#pragma once

#include <vector>

#include "server/accounts/Account.h"

namespace fennimar::server {

class Database;
class Messages;

/// The values of both are those of the protocol.
enum class FriendStatus { NONE, BUDDIES, REQUEST_SENT, BLOCKED };
enum class Mute { BLOCK, LOVE, CHAT, GIFTS };

/// What players are to each other: buddies, liked and muted. In each pair the first is the one whose view it is.
class Relations {
public:
    Relations(Database& database, const Messages& messages) : _database(database), _messages(messages) {}

    FriendStatus status(AccountId account, AccountId other) const;
    bool areBuddies(AccountId account, AccountId other) const;
    std::vector<AccountId> buddiesOf(AccountId account) const;
    void makeBuddies(AccountId account, AccountId other);
    /// False when they were none.
    bool partBuddies(AccountId account, AccountId other);

    bool likes(AccountId account, AccountId other) const;
    int likeCount(AccountId account) const;
    /// Whether that changed anything.
    bool setLike(AccountId account, AccountId other, bool like);

    bool mutes(AccountId account, AccountId other, Mute setting) const;
    std::vector<AccountId> mutedBy(AccountId account) const;
    void setMute(AccountId account, AccountId other, Mute setting, bool mute);

private:
    Database& _database;
    const Messages& _messages;
};

} // namespace fennimar::server
