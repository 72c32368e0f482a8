#pragma once

#include <map>
#include <string>

#include "platform/core/Fields.h"
#include "platform/core/Instances.h"

namespace fennimar {

/// What the player has muted of one other user.
struct MuteEntry {
    /// One flag for each setting, as in "0|0|1|0"; empty when the server gave none.
    std::string muteData;
    /// Empty until the server has named the user.
    std::string firstName;

    bool isSet(int setting) const { return Fields(muteData, '|').text(setting) == "1"; }
};

struct MuteChange {
    int setting = 0;
    std::string dbid;
    bool value = false;
};

/// The client's copy of whom the player has muted, and for what. It lasts from its first use until sign-out.
class BlockHelper : public Single<BlockHelper> {
public:
    /// The settings: the user altogether, their likes, their chat, their gifts. Any other number is ignored.
    static constexpr int BLOCK = 0;
    static constexpr int LOVE = 1;
    static constexpr int CHAT = 2;
    static constexpr int GIFTS = 3;

    /// The whole list has arrived.
    static constexpr Event<> INITIALISED{"Initialised"};
    /// The player or the server has changed a flag.
    static constexpr Event<MuteChange> SETTING_CHANGE{"MuteChange"};

    /// Asks the server for the list.
    BlockHelper();

    bool isInitialised() const { return _isInitialised; }
    /// By database id.
    const std::map<std::string, MuteEntry>& mutedUsers() const { return _mutedUsers; }

    /// For a user who is not in the list it answers false and asks the server, so `SETTING_CHANGE` may follow.
    bool isItBlocked(int setting, const std::string& dbid) const;
    /// Sets or clears one flag. Nothing is sent or raised unless that changes it.
    void itIsBlocked(int setting, std::string dbid, bool value, bool tellServer);

private:
    void listenToConnection();
    void onReply(const Reply& reply);
    void onList(std::string_view list);
    void onSetting(const MuteChange& change, const std::string& firstName);
    const MuteEntry* entryWithFlags(const std::string& dbid) const;

    std::map<std::string, MuteEntry> _mutedUsers;
    bool _isInitialised = false;
};

} // namespace fennimar
