#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/play/SeatRecord.h"
#include "platform/display/Sprite.h"
#include "platform/motion/Animation.h"
#include "platform/net/game/GameEvents.h"
#include "table/TableMode.h"

namespace fennimar {

class BaseNotification;
class ChatHandler;
class DealerChip;
class Notification_FriendInvite;
class TableCards;
class TableCrown;
class TableGifts;
class TableLight;
class TableLog;
class TablePots;
class TableSeats;
class TableText;
struct Invitation;
struct PotAward;
struct PotWinner;

/// The table controller. It turns the server's messages into what the felt, the bottom bar and the table menu show, and
/// the player's decisions into commands. Its origin is the felt's top left corner.
///
/// Each message is applied as it comes. A seat that does not exist, or a user whom no seat shows, is passed over.
class Table : public Sprite {
public:
    /// A hand has started.
    static constexpr Event<> TABLE_INFO_UPDATED{"onTableInfoUpdated"};

    /// Of the last hand started at any table; empty before the first.
    static const std::string& LastGameId();
    static const std::string& LastActiveRoomName();

    /// The crown and the gifts belong to the game room, which draws them above its bars.
    Table(Size size, Room& room, TableCrown& tableCrown, TableGifts& tableGifts);
    /// Sets up the bottom bar and the table menu, which outlive the table before.
    void init();

    bool isSeated() const;
    /// Whether the table is in step with the server. While it is not, it catches up without animations.
    bool clientReady() const { return _clientReady; }
    void setClientReady(bool ready) { _clientReady = ready; }
    /// Also stores the choice.
    void setTableLightState(bool isOn);

    ChatHandler& userChatHandler() const;
    ChatHandler& dealerChatHandler() const;

    void handleReply(const Reply& reply);
    void handleRoomVariables(const RoomVariablesUpdate& update);
    void handleUserVariables(const UserVariablesUpdate& update);
    void handlePublicMessage(const ChatMessage& message);

protected:
    void onDispose() override;

private:
    /// The room variable "turnProgress".
    enum class TurnStatus { NO_HAND = 0, RUNNING = 1, DECIDED = 2 };

    static constexpr int NOBODY = -1;
    /// Where bets go, and pots that nobody has won.
    static constexpr Anchor DEALER_POSITION{0.5, 0.25};

    struct Street {
        int firstSlot;
        int cardCount;
        std::string_view nameId;
    };
    static constexpr Street FLOP{0, 3, "GAME_FLOP"};
    static constexpr Street TURN{3, 1, "GAME_TURN"};
    static constexpr Street RIVER{4, 1, "GAME_RIVER"};

    struct LastHand {
        std::string gameId;
        std::string roomName;
    };

    /// What the server asks of the player. `minRaise` is on top of the call.
    struct BidParams {
        int id = 0;
        double toCall = 0;
        double minRaise = 0;
        double maxBet = 0;
    };

    // Table.cpp
    void addViews();
    void handleClientReady();
    static void showTableDetails(bool force = false);
    void setCanLeave(bool canLeave);

    // TableSeating.cpp
    std::optional<SeatRecord> recordOf(int seat) const { return SeatRecord::read(*_room, seat); }
    int getActivePlayerCount() const;
    bool canSit() const;
    bool hasFreeSeat() const;
    bool hasSeatToOffer() const { return canSit() && hasFreeSeat(); }
    void updateUserList();
    void applyRecord(int seat, const SeatRecord& record);
    void handleSit(int seat);
    void takeSeat(int seat);
    void handleStand();
    static void offerSeat(bool isOffered);
    void handlePlayerSat(int sfid, int seat);
    void handlePlayerStood(int seat, const std::string& name);
    void handleWaitListUpdate(int waitingCount, int position);
    void handleSitOut(const std::string& reason, int hands);
    void handleSitIn();
    void tellIfLeftAlone();
    static void showAlone(std::string_view messageId);
    void handleSitNGoOut(int ranking, double prize);
    void roomSitNGoStatusChanged();

    // TableHand.cpp
    void roomTurnProgressChanged();
    void handleStart(const std::string& gameId);
    void handleDealer(int sfid);
    void handleGamePacket(const Fields& cards);
    void dealStreet(const Street& street, const Fields& cards);
    void handleHandRank(int strength, const std::string& hand);
    void handlePots(const Fields& amounts, bool moveUserStashes);
    void handleGameStateShowdown(const std::vector<Fields>& records);
    void handleGameStateWin(const PotAward& award);
    void payWinner(const PotAward& award, const PotWinner& winner);
    void announceWinner(const PotAward& award);
    void roomPlayerCountChanged();
    void cleanTable();

    // TableTurns.cpp
    int turnAt() const;
    double turnLength() const;
    void roomTurnAtChanged();
    void updateTurnAt(bool thisClient = false);
    void showPanelForTurn();
    void stopTurnTimer();
    void moveLightOn();
    void handleDoBid(const BidParams& request);
    static void sendDecision(std::string_view command, const Json& params);
    void handleTurnString(int sfid, const std::string& turnString, double bidValue);
    void handleTurnStringPush(const Fields& turnStrings);

    // TableSocial.cpp
    void showStandingGifts();
    void userItemChanged(const User& user);
    void userFlagChanged(const User& user);
    void handleGiftPurchase(int buyerSfid, int targetSfid, const std::string& giftName, const std::string& buyerDbid);
    void handleTableCrown(int seat);
    void roomTableKingChanged();
    void handleLikedUser(const std::string& dbid, bool isLiked);
    void handleFriendStatus(const std::string& dbid, const Json& status);
    static void handleUserLike(const std::string& dbid, const std::string& name, bool alreadyLikes);
    void handleAllInPreFlopWarning(int sfid, const std::string& name, int count);
    void handleJoinRoomInvite(const Invitation& invitation);

    Rect _felt;
    Ref<Room> _room;
    TableMode _tableMode;
    bool _clientReady = false;

    TurnStatus _turnStatus;
    int _turnAtId = NOBODY;
    /// The last seat that had the turn.
    int _turnAtSeat = NO_SEAT;
    int _currentDealer = 0;
    int _currTableCrown = NO_SEAT;
    Scheduled _clearing;
    Scheduled _winnerPanel;

    Ref<TableLight> _tableLight;
    Ref<TableCards> _tableCards;
    Ref<TableText> _tableText;
    Ref<TablePots> _pots;
    Ref<DealerChip> _dealerChip;
    Ref<TableSeats> _seats;
    Ref<TableCrown> _tableCrown;
    Ref<TableGifts> _tableGifts;

    Ref<TableLog> _log;
    Weak<BaseNotification> _sitOutNotification;
    Weak<Notification_FriendInvite> _friendInviteNotification;
};

} // namespace fennimar
