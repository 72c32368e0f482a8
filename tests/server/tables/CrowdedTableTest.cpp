#include <chrono>

#include "tests/server/tables/TableFixture.h"

namespace fennimar::server {
namespace {

using namespace testing;
using CrowdedTables = TableFixture;

/// Somebody who watches a table and waits for a seat, and reads nothing, so that only the server's work is timed.
class Watcher final : public Connection {
public:
    Watcher(Context& context, Room& room, int number) : _context(context) {
        const AccountId account = context.accounts.create({.name = "Watcher" + std::to_string(number), .chips = 500});
        User& user = context.world.logIn(account, Zone::PRIVATE_ROOMS, this);
        context.world.join(user, room);
        command(user, "tSU");
        command(user, "sBI", {{"buyin", 100}, {"seat", 255}});
    }

    void send(std::string /*message*/) override { ++heard; }
    void close() override {}

    int heard = 0;

private:
    void command(User& user, std::string_view name, Json::Members params = {}) {
        user.room()->extension()->onCommand(user, name, Json::object(std::move(params)));
    }

    Context& _context;
};

/// The seconds that a spectator's question takes the table, on average, with that many others watching and waiting.
double questionTime(Context& context, Room& room, int watching) {
    std::deque<Watcher> watchers;
    for (int number = 0; number < watching; ++number) watchers.emplace_back(context, room, number);
    TablePlayer asker(context, "Asker", 500);
    asker.join(room);

    constexpr int QUESTIONS = 200;
    const auto start = std::chrono::steady_clock::now();
    for (int question = 0; question < QUESTIONS; ++question) asker.command("gTKD");
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    for (const Watcher& watcher : watchers) EXPECT_GT(watcher.heard, 0);
    return spent.count() / QUESTIONS;
}

TEST_F(CrowdedTables, AQuestionThatChangesNothingCostsTheSameHoweverManyWaitForASeat) {
    Room& small = privateTable(context);
    Room& crowded = context.world.addTable(Zone::PRIVATE_ROOMS, "Hall", 9);
    openPrivateTable(context, crowded, {5, 10}, 20, 1000);
    for (Room* room : {&small, &crowded}) {
        for (int seat = 0; seat < 9; ++seat) person("Seated", 1000).sit(*room, 100);
    }

    const double few = questionTime(context, small, 20);
    const double many = questionTime(context, crowded, 800);
    EXPECT_EQ(crowded.toJson()["users"].integer(), 9);
    // Each watcher would otherwise be looked up in the waiting list at every command: 800 × 800 against 20 × 20.
    EXPECT_LT(many, 5 * few) << few * 1e6 << " µs with 20 waiting, " << many * 1e6 << " µs with 800";
}

} // namespace
} // namespace fennimar::server
