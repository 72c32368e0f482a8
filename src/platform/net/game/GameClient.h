#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/ServerAddress.h"
#include "platform/net/game/GameEvents.h"

namespace fennimar {

class GameLink;

struct ExtensionResponse {
    /// "str" for a reply of text fields.
    std::string kind;
    Reply reply;
};

/// The game server's client: one connection, the zone's rooms and the users of the active room. Events come between
/// frames, and what is sent while it is not connected is dropped. Disposing it closes the connection without an event.
class GameClient : public Object, public GameEvents {
public:
    /// The one answer to `connect`: whether it succeeded.
    static constexpr Event<bool> CONNECTION{"onConnection"};
    static constexpr Event<> LOGOUT{"onLogout"};
    static constexpr Event<ExtensionResponse> EXTENSION_RESPONSE{"onExtensionResponse"};
    static constexpr Event<ChatMessage> PRIVATE_MESSAGE{"onPrivateMessage"};

    /// Stands for the active room in a call, and is its id while there is none.
    static constexpr int NO_ROOM = -1;

    /// How to go on when no socket can be opened.
    struct Tunnel {
        bool enabled = true;
        int port = 8080;
        double pollInterval = 0.05;
    };

    void setTunnel(const Tunnel& tunnel) { _tunnel = tunnel; }
    /// A port in the address takes the place of both `port` and the tunnel's.
    void connect(std::string_view address, int port);
    void disconnect();
    bool isConnected() const { return _connected; }

    /// The zone's extension answers with "logOK" or "logKO".
    void login(std::string_view zone, std::string_view user, std::string_view password);
    void logout();
    int myUserId() const { return _myUserId; }
    void setMyUserId(int id) { _myUserId = id; }
    const std::string& myUserName() const { return _myUserName; }
    void setMyUserName(std::string name) { _myUserName = std::move(name); }

    void sendExtensionMessage(std::string_view extension, std::string_view command, const Json& params = {});
    void sendPublicMessage(std::string_view text, int roomId = NO_ROOM);
    void sendPrivateMessage(std::string_view text, int recipientId, int roomId = NO_ROOM);
    void setUserVariables(const Json& variables);

    void requestRoomList();
    /// Joins the zone's default room.
    void autoJoin();
    /// Leaves the active room.
    void joinRoom(int roomId, bool asSpectator);

    /// In the order of their ids.
    std::vector<Ref<Room>> getRoomList() const;
    /// These are null when there is no such room.
    Room* getRoom(int id) const;
    Room* getRoomByName(std::string_view name) const;
    Room* getActiveRoom() const { return _activeRoom; }
    int getActiveRoomId() const { return _activeRoom ? _activeRoom->getId() : NO_ROOM; }

protected:
    void onDispose() override;

private:
    void use(Ref<GameLink> link);
    void dropLink();
    void onOpened();
    void onClosed();
    void send(std::string_view operation, Json::Members members = {});

    void onMessage(const std::string& text);
    void onReply(const Json& message);
    void onLoggedOut(const Json& message);
    void onRooms(const Json& message);
    void onRoomDeleted(const Json& message);
    void onJoined(const Json& message);
    void onJoinError(const Json& message);
    void onRoomVariables(const Json& message);
    void onUserVariables(const Json& message);
    void onEntered(const Json& message);
    void onLeft(const Json& message);
    void onSwitched(const Json& message);
    void onSaid(const Json& message);
    void onTold(const Json& message);
    void onNotice(const Json& message);

    Ref<Room> describedRoom(const Json& description) const;
    Ref<User> userNamedIn(const Json& message) const;
    void recountUsers();

    Tunnel _tunnel;
    /// Where to poll, until that has been tried.
    std::optional<ServerAddress> _fallback;
    Ref<GameLink> _link;
    bool _connected = false;

    int _myUserId = -1;
    std::string _myUserName;
    std::map<int, Ref<Room>> _rooms;
    Ref<Room> _activeRoom;
};

} // namespace fennimar
