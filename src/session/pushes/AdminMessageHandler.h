#pragma once

#include <string>

#include "platform/core/Fields.h"

namespace fennimar {

/// What the game server may push to a player at any moment.
struct AdminMessage {
    static AdminMessage from(const Reply& reply);

    std::string type;
    std::string title;
    std::string content;
    /// The database id of the player whom it is meant for.
    std::string toId;
    Fields data;
};

/// Turns each type of push into a popup, a banner at the table, or a forced logout.
namespace AdminMessageHandler {

/// An unknown type shows nothing.
void ShowMessage(const AdminMessage& message);

} // namespace AdminMessageHandler
} // namespace fennimar
