#pragma once

#include <map>
#include <string>

#include "server/protocol/Routes.h"

namespace fennimar::server {

/// The house player who keeps a private room open for all of their buddies.
AccountId houseHost(const Context& server);

/// The tables that players open for their buddies. Each has a number of its own, by which the client asks for it, and
/// closes when the last person has left.
class PrivateRooms {
public:
    PrivateRooms(Context& server, Routes& routes);
    PrivateRooms(const PrivateRooms&) = delete;
    ~PrivateRooms();

    struct Terms {
        std::string name;
        double smallBlind = 0;
        double bigBlind = 0;
        double minBuyIn = 0;
        double maxBuyIn = 0;
    };

private:
    struct PrivateRoom {
        Room& room;
        AccountId owner;
        Terms terms;
        Timer closing;
    };

    PrivateRoom& open(AccountId owner, const Terms& terms);
    void closeIfDeserted(PrivateRoom& privateRoom, double seconds);
    bool ownsRoom(AccountId account) const;
    /// The one that the parameter "roomId" names, if the sender may enter it.
    PrivateRoom* askedFor(const Command& command);

    void sendOwnership(const Command& command);
    void create(const Command& command);
    void finishCreation(const Command& command);
    void list(const Command& command);
    void check(const Command& command);
    /// The room that the sender enters, if any, once the command's work is kept.
    PrivateRoom* enter(const Command& command);

    Context& _server;
    std::map<int, PrivateRoom> _rooms;
    int _lastNumber = 0;
};

} // namespace fennimar::server
