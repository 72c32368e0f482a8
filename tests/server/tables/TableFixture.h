#pragma once

#include <deque>
#include <functional>
#include <optional>

#include <gmock/gmock.h>

#include "server/core/Connection.h"
#include "server/core/Context.h"
#include "server/tables/Tables.h"

namespace fennimar::server {

/// A person at a table, as the server sees one: sends commands, and remembers what comes back.
class TablePlayer : public Connection {
public:
    TablePlayer(Context& context, const std::string& name, double chips);

    void send(std::string message) override;
    void close() override {}

    User& user() const { return *_context.world.userOf(account); }
    void join(Room& room);
    void leave();
    void command(std::string_view name, Json::Members params = {});
    /// Joins the room, asks for a seat and buys in.
    void sit(Room& room, double chips, Json::Members choices = {});

    /// Each answers the open request.
    void bet(double chips);
    void call() { bet(request.value().number(2)); }
    void goAllIn() { bet(request.value().number(5)); }
    void fold() { answer("aF"); }
    void answer(std::string_view name, Json::Members params = {});

    /// The fields from 2 on, joined by blanks, of each reply of that name.
    std::vector<std::string> heard(std::string_view name) const;
    std::string last(std::string_view name) const;
    void forget();

    bool isSeated() const { return !user().isSpectator(); }
    double stack() const;
    /// The chips in the account, less the bonuses for new levels.
    double bank() const { return _context.accounts.chips(account) - _bonuses; }

    const AccountId account;
    /// The last "rDB", until it is answered.
    std::optional<Reply> request;
    /// The names of the replies, with "V" and the names of its variables for each update of the room.
    std::vector<std::string> transcript;
    int handsDealt = 0;

private:
    Context& _context;
    std::vector<Reply> _replies;
    double _bonuses = 0;
};

/// A world with the public tables open, on a clock that the test moves.
class TableFixture : public testing::Test {
protected:
    static constexpr double NOON = 20'000.5 * DAY;
    static constexpr double BANK = 10'000;

    TableFixture() { openPublicTables(context); }

    Room& publicTable(std::string_view name);
    /// Blinds of 5 and 10, buy-ins from 20 to 1,000, and no house players.
    static Room& privateTable(Context& context);
    TablePlayer& person(const std::string& name, double chips = BANK) {
        return people.emplace_back(context, name, chips);
    }

    /// Lets time pass until `done`; throws when that takes longer than `seconds`.
    void runUntil(const std::function<bool()>& done, double seconds = MINUTE);
    TablePlayer& awaitTurn(TablePlayer& player);
    /// Everyone who is asked decides by `act`, until the hand that is running or about to start has ended.
    void playHand(const Room& room, const std::function<void(TablePlayer&)>& act = &TablePlayer::call);

    Context context{{.database = {}, .now = NOON, .seed = 1}};
    std::deque<TablePlayer> people;
};

} // namespace fennimar::server
