#pragma once

#include "platform/kit/lists/ListItem.h"

namespace fennimar {

/// One game kind of the carousel. It shows no text, because its picture names it.
struct LobbyMenuData : ListItem {
    LobbyMenuData(std::string_view zone, std::string_view lobby) : zone(zone), lobby(lobby) {}

    /// The server's name of the zone in which it is played.
    const std::string zone;
    /// The kind's id, by which the theme picks the picture.
    const std::string lobby;
};

} // namespace fennimar
