#pragma once

#include <deque>
#include <map>

#include "server/tables/Table.h"

namespace fennimar::server {

/// A table that people join and leave as they like, with chips from their accounts.
class CashTable : public Table {
public:
    CashTable(Context& context, Room& room, const TableRules& rules) : Table(context, room, rules) {}

    void onLeaving(User& user) override;

private:
    /// What a player chose at the cashier.
    struct Order {
        Chips chips = 0;
        bool rebuy = false;
        bool topOff = false;
    };

    struct Waiting {
        User* user = nullptr;
        Order order;
    };

    /// What the table remembers of a seated person.
    struct Guest {
        Order order;
        /// The stack is to be raised to the order's chips when the hand ends.
        bool refillDue = false;
        int handsMissed = 0;
        Timer sitOutLimit{};
    };

    void onOwnCommand(User& user, Seat* seat, std::string_view name, const Json& params) override;
    void sendOffer(const User& user, int seat) override;
    void buyIn(User& user, const Json& params) override;
    void cashOut(const Seat& seat) override;
    void arrangeSeats() override;
    void tidyUp() override;
    Chips houseStack() override;
    std::optional<poker::Blinds> nextBlinds() const override { return _rules.blinds; }
    std::vector<const User*> waitingList() const override;
    void onHandDecided(const Participants& participants) override;
    void onTimedOut(Seat& seat) override;

    /// Nothing when the amount is outside the table's limits.
    std::optional<Order> readOrder(const Json& params, std::string_view amount) const;
    void seatPerson(User& user, int number, const Order& order);
    void leaveQueue(const User& user);

    void refill(Seat& seat, const Json& params);
    /// Raises the stack as near to `target` as the account allows; false if it stays as it was.
    bool raiseStack(Seat& seat, Chips target);
    void restock(Seat& seat);

    void sitOut(Seat& seat, std::string_view reason);
    void sitIn(Seat& seat);

    std::deque<Waiting> _queue;
    /// By seat.
    std::map<int, Guest> _guests;
};

} // namespace fennimar::server
