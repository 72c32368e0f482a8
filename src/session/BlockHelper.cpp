/*
 * Keeps a local map of mute flags in step with the server: one command fetches the whole list,
 * others ask for or set a single flag, and the answers come back through `onReply`. A local change
 * and one from the server both run through `itIsBlocked`, which rewrites the flags and raises
 * `SETTING_CHANGE`. A user with no flag set needs no entry, so absence reads as not muted.
 */
#include "session/BlockHelper.h"

#include "platform/core/Text.h"
#include "session/ConnectHelper.h"
#include "session/ServerConnection.h"

namespace fennimar {

namespace {

constexpr std::string_view NOTHING_MUTED = "0|0|0|0";

bool isSetting(int setting) {
    return setting >= BlockHelper::BLOCK && setting <= BlockHelper::GIFTS;
}

// Rebuilds all the flags with one replaced: "0|0|1|0" with setting 0 turned on gives "1|0|1|0". In
// a new entry, whose data is empty, the other flags come out as "0".
std::string flagsWith(const MuteEntry& entry, int changed, bool value) {
    std::vector<std::string> flags;
    for (int setting = BlockHelper::BLOCK; setting <= BlockHelper::GIFTS; ++setting) {
        flags.emplace_back((setting == changed ? value : entry.isSet(setting)) ? "1" : "0");
    }
    return join(flags, "|");
}

} // namespace

BlockHelper::BlockHelper() {
    listenToConnection();
    // Each login brings a new connection, so `onReply` has to be attached again after it.
    listen(ConnectHelper::Instance(), ConnectHelper::CONNECTION_SUCCESS, &BlockHelper::listenToConnection);
    sendToZone("gBD");
}

void BlockHelper::listenToConnection() {
    listen(ServerConnection::Instance(), ServerConnection::EXTENSION_RESPONSE, &BlockHelper::onReply);
}

const MuteEntry* BlockHelper::entryWithFlags(const std::string& dbid) const {
    const auto found = _mutedUsers.find(dbid);
    return found == _mutedUsers.end() || found->second.muteData.empty() ? nullptr : &found->second;
}

bool BlockHelper::isItBlocked(int setting, const std::string& dbid) const {
    if (!isSetting(setting)) return false;
    if (const MuteEntry* entry = entryWithFlags(dbid)) return entry->isSet(setting);
    sendToZone("gBS", Json::object({{"blocked_dbid", dbid}, {"setting", setting}}));
    return false;
}

void BlockHelper::itIsBlocked(int setting, std::string dbid, bool value, bool tellServer) {
    if (!isSetting(setting)) return;
    const MuteEntry* known = entryWithFlags(dbid);
    // An unknown user counts as unmuted, so clearing a flag ends here, as does a server reply that
    // only confirms a flag already held.
    if ((known && known->isSet(setting)) == value) return;

    MuteEntry& entry = _mutedUsers[dbid];
    entry.muteData = flagsWith(entry, setting, value);
    // Once the last flag is cleared the entry goes, and `entry` must not be used below this line.
    if (entry.muteData == NOTHING_MUTED) _mutedUsers.erase(dbid);

    if (tellServer) {
        sendToZone("sCBS", Json::object({{"blocked_dbid", dbid}, {"setting", setting}, {"value", value ? 1 : 0}}));
    }
    dispatch(SETTING_CHANGE, {setting, std::move(dbid), value});
}

void BlockHelper::onReply(const Reply& reply) {
    if (reply.name() == "rBD") return onList(reply.text(2));
    // The shorter form of "rCBS" is about the player's own chat ban.
    if (reply.name() == "rBS" || (reply.name() == "rCBS" && reply.has(5))) {
        onSetting({.setting = reply.integer(4), .dbid = reply.text(2), .value = reply.text(5) == "1"}, reply.text(3));
    }
}

void BlockHelper::onList(std::string_view list) {
    _mutedUsers.clear();
    const auto answer = Json::parse(list);
    if (!answer) return;

    for (const Json& record : (*answer)["responseData"].items()) {
        _mutedUsers.try_emplace(record["blockedUser"].text(),
                                MuteEntry{record["muteData"].text(), record["firstName"].text()});
    }
    _isInitialised = true;
    dispatch(INITIALISED);
}

void BlockHelper::onSetting(const MuteChange& change, const std::string& firstName) {
    itIsBlocked(change.setting, change.dbid, change.value, false);
    // Looked up afresh, since the call above may have added or erased the entry; `operator[]`
    // would bring an erased one back.
    if (const auto entry = _mutedUsers.find(change.dbid); entry != _mutedUsers.end())
        entry->second.firstName = firstName;
}

} // namespace fennimar
