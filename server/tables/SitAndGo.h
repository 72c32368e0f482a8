#pragma once

#include <map>

#include "server/tables/Table.h"

namespace fennimar::server {

/// A tournament at one table. It starts when the seats are full, which the house players see to once a person has
/// entered, and ends when no person is left in it.
class SitAndGo : public Table {
public:
    SitAndGo(Context& context, Room& room, const TableRules& rules);

private:
    void sendOffer(const User& user, int seat) override;
    void buyIn(User& user, const Json& params) override;
    void cashOut(const Seat& seat) override;
    void arrangeSeats() override;
    void tidyUp() override;
    Chips houseStack() override { return fee(); }
    std::optional<poker::Blinds> nextBlinds() const override;
    bool isOpen() const override { return !_startTime; }
    void onHandDecided(const Participants& participants) override;
    void onTimedOut(Seat& /*seat*/) override {}

    Chips fee() const { return _rules.minBuyIn; }
    void awaitEntries();
    void start();
    void reopen();
    void showStatus();
    /// How many have yet to be placed, which is also the place of the next to go out.
    int playersLeft() const { return _seats.count() - countOf(_places); }
    void dismiss(Seat& seat);

    std::optional<double> _startTime;
    Chips _prizeFund = 0;
    /// By seat, for those whose result is known while their last hand is still being shown.
    std::map<int, int> _places;
    Timer _fillSeats;
};

} // namespace fennimar::server
