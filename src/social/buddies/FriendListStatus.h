#pragma once

#include <string>
#include <vector>

#include "platform/core/Instances.h"

namespace fennimar {

class Reply;

/// Asks the game server for buddy lists, and keeps the last answer, whoever's list that was. It outlives logins.
class FriendListStatus : public Single<FriendListStatus> {
public:
    static constexpr int AMOUNT_PER_PAGE = 50;

    /// A list has arrived.
    static constexpr Event<> DATA_REFRESH{"onDataRefresh"};

    FriendListStatus();

    /// Asks for the first page of that player's buddies, or of the signed-in player's.
    void refresh(const std::string& dbid = "");

    /// Database ids, and the names in the same order. The server may give fewer names than ids.
    const std::vector<std::string>& getFriends() const { return _ids; }
    const std::vector<std::string>& getFriendsName() const { return _names; }

private:
    void startOnConnection();
    void onReply(const Reply& reply);

    std::vector<std::string> _ids;
    std::vector<std::string> _names;
};

} // namespace fennimar
