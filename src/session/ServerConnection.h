#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Instances.h"
#include "platform/core/Json.h"
#include "platform/net/game/GameEvents.h"

namespace fennimar {

class GameClient;
struct ExtensionResponse;

/// The application's only link to the game server: commands go out through it, and every reply is broadcast from it.
///
/// Each login runs on a new one, so whatever outlives a login listens again at `ConnectHelper::CONNECTION_SUCCESS`.
class ServerConnection : public Single<ServerConnection>, public GameEvents {
public:
    /// Every reply but the five that the connection answers itself. In the background they wait, in their order.
    static constexpr Event<Reply> EXTENSION_RESPONSE{"onExtensionResponse"};

    /// The extension for the player's account, the lobby and the features.
    static constexpr std::string_view ZONE_EXT = "pkLogin";
    /// The extension of the current table.
    static constexpr std::string_view ROOM_EXT = "pkExt";
    /// Stands for the active room in a call, and is its id while there is none.
    static constexpr int NO_ROOM = -1;

    ServerConnection();

    /// True from `disconnectUser` until the next login.
    static bool IsDisconnected() { return instanceExists() && Instance()._disconnected; }
    /// Closes the connection without an event and drops the held replies. The next `Instance` is a new one.
    static void clearConnection();

    void connect(std::string_view address, int port, Callback<> onConnectOK, Callback<> onConnectKO);
    /// `onLoginKO` gets the server's error text.
    void login(std::string_view zone, std::string_view user, std::string_view password, Callback<> onLoginOK,
               Callback<const std::string&> onLoginKO);
    void logout(Callback<> onLogoutOK);
    /// Ends the connection for good: from now on commands are dropped.
    void disconnectUser();
    /// Keeps `CONNECTION_LOST` from being passed on, for a disconnection that has a notice of its own.
    void preventDisconnectPopup();

    /// The server user id.
    int getMyUserId() const;
    /// The login name, which is the account's database id.
    const std::string& getMyUserName() const;
    const std::string& currentZone() const { return _currentZone; }

    void sendExtMessage(std::string_view extension, std::string_view command, const Json& params = {});
    void sendPublicMessage(std::string_view text, int roomId = NO_ROOM);
    void sendPrivateMessage(std::string_view text, int recipientId, int roomId = NO_ROOM);
    void setUserVariables(const Json& variables);

    /// Answered by `ROOM_LIST_UPDATE`.
    void requestRoomList();
    std::vector<Ref<Room>> getRoomList() const;
    /// Null outside a room.
    Room* getActiveRoom() const;
    int getActiveRoomId() const;
    /// The users of the active room, by server user id.
    const Room::Users& getUserList() const;
    /// Null when no such user is in the active room.
    User* getUser(int serverUserId) const;

    /// Fetches the room list and then joins the zone's default room.
    void autoJoin();
    /// As a spectator.
    void joinRoom(int roomId);
    /// Joins the zone's room "Lobby", if it has one.
    void backToLobby();
    void createRoom(int roomId);
    void createRoomServerID(int serverRoomId);

protected:
    void onDispose() override;

private:
    template <class... Payloads>
    void passOn(const Event<Payloads>&... events);
    void onRoomListUpdate();
    void onActivate();
    void onExtensionResponse(const ExtensionResponse& response);
    void process(const Reply& reply);

    void onLoginAccepted(const Reply& reply);
    void onLoginRefused(const Reply& reply);
    void onSecondLogin();
    void onShutdown();

    Ref<GameClient> _client;
    std::string _currentZone;
    std::deque<Reply> _heldReplies;
    bool _applicationActive = true;
    bool _autoJoinPending = false;
    bool _disconnected = false;

    HeldCallback<> _onConnectOK{*this};
    HeldCallback<> _onConnectKO{*this};
    HeldCallback<> _onLoginOK{*this};
    HeldCallback<const std::string&> _onLoginKO{*this};
    HeldCallback<> _onLogoutOK{*this};
};

/// A command to the current connection's zone extension, or to its table.
///
///     sendToZone("sMA", Json::object({{"id", id}}));
void sendToZone(std::string_view command, const Json& params = {});
void sendToRoom(std::string_view command, const Json& params = {});

} // namespace fennimar
