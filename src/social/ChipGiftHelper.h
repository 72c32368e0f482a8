#pragma once

#include <map>
#include <string>

#include "platform/core/Instances.h"

namespace fennimar {

class Reply;

/// Sends chip gifts: the game server allows one, the social network carries it, and the game server then records it.
class ChipGiftHelper : public Single<ChipGiftHelper> {
public:
    ChipGiftHelper();

    /// Whatever comes of it is told in a popup, unless the player cancels the social network's dialog.
    void sendChipGift(const std::string& userId, const std::string& userName);

private:
    void listenToServer();
    void onReply(const Reply& reply);
    void onRecorded(const std::string& userId, int outcome);

    /// The recipients of the gifts under way, by database id.
    std::map<std::string, std::string> _names;
};

} // namespace fennimar
