#pragma once

#include <string>

#include "platform/core/Fields.h"
#include "platform/core/Object.h"

namespace fennimar {

class ChatHandler;
class Room;
class User;
struct PotWinner;

/// The table's two chat logs, and the wording of what the table writes into them. Users are named by server user id,
/// and nothing is written about one who is not in the room.
class TableLog : public Object {
public:
    explicit TableLog(Room& room);

    ChatHandler& userChat() const { return *_userChat; }
    ChatHandler& dealerChat() const { return *_dealerChat; }

    /// The dealer's lines.
    /// @{
    void newHand();
    void gameId(const std::string& id);
    void dealt(const Fields& cards);
    void action(int sfid, int seat, const std::string& text);
    /// `seat` is the one that the winner still holds, or `NO_SEAT`.
    void award(const std::string& potName, const PotWinner& winner, int seat);
    void experience(int points, const std::string& reason);
    void cashBonus(double bonus, const std::string& reason);
    void promotion(int sfid, int level);
    /// @}

    /// The players' lines. What was `said` has been escaped by its sender.
    /// @{
    void joined(int sfid, int seat);
    void left(const std::string& name, int seat);
    void giftBought(int buyerSfid, int receiverSfid, const std::string& giftName);
    void said(const User& sender, int seat, const std::string& body);
    void adminSaid(const std::string& body);
    /// @}

protected:
    void onDispose() override;

private:
    Ref<Room> _room;
    Ref<ChatHandler> _userChat;
    Ref<ChatHandler> _dealerChat;
};

} // namespace fennimar
