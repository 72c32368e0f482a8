#pragma once

#include <bitset>

#include "session/BlockHelper.h"
#include "social/buddies/FriendData.h"

namespace fennimar {

/// A row of the Blocked tab: a player, and which of `BlockHelper`'s settings are set against them.
class BlockedData : public FriendData {
public:
    BlockedData(std::string userId, const MuteEntry& entry) : FriendData(std::move(userId), entry.firstName) {
        for (int setting = 0; setting < SETTING_COUNT; ++setting) set(setting, entry.isSet(setting));
    }

    bool isSet(int setting) const { return _settings.test(setting); }
    void set(int setting, bool value) { _settings.set(setting, value); }
    bool all() const { return _settings.all(); }
    bool unblocked() const { return _settings.none(); }

private:
    static constexpr int SETTING_COUNT = 4;

    std::bitset<SETTING_COUNT> _settings;
};

} // namespace fennimar
