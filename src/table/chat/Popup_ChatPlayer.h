#pragma once

namespace fennimar {

// TODO: the players' chat.
class Popup_ChatPlayer {
public:
    static void setChatEnabled(bool /*enabled*/) {}
    static void setIsAdmin(bool /*isAdmin*/) {}
};

} // namespace fennimar
