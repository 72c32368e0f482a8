#pragma once

#include <string>
#include <string_view>

#include "ui/lists/ItemWithExtra.h"

namespace fennimar {

class Fields;

/// The values are the server's.
enum class MessageType {
    CHIP_GIFT = 0,
    ADMIN = 1,
    TOURNAMENT = 2,
    FRIEND_REQUEST = 3,
    THE_A_LIST = 4,
    BULLION_FEATURES = 5,
    SYSTEM = 255,
};

/// One message of the inbox, worded for the player. Its row shows the sender and the title, and its body once opened.
struct MessageData : ItemWithExtra {
    /// From a record of the server's message list.
    explicit MessageData(const Fields& record);

    std::string label() const override { return fromUserName; }
    std::optional<std::string> accessoryLabel() const override { return title; }

    /// Whether the list carries only its title, and the body has to be fetched from the web server.
    bool hasRemoteBody() const { return type == MessageType::ADMIN || type == MessageType::SYSTEM; }
    bool mayReturnGift() const { return link != "0"; }

    int messageId;
    MessageType type;
    std::string fromUserId;
    std::string fromUserName;
    std::string title;
    std::string message;
    std::string link;
};

/// Writes each "{{#Money}}2500000{{/Money}}" as the player's units have it. Other tags stay as they are.
std::string parseAdminMessage(std::string_view text);

} // namespace fennimar
