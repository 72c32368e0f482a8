/*
 * Checks which room choosePlayNowRoom picks for a player with 1000 chips, given the zone and the
 * player's level. Each case describes its rooms as short rows, which choose turns into Room
 * objects by way of JSON before it asks for the choice. The ids follow the order of the rows, so
 * an expected 2 means the second row.
 */
#include <gtest/gtest.h>

#include "lobby/menu/PlayNow.h"
#include "platform/core/Json.h"
#include "platform/net/game/Room.h"

namespace fennimar {

namespace {

// The defaults make an open, affordable room, so that a case states only what matters to it.
struct Listed {
    int players = 1;
    const char* buyIn = "100";
    int level = 0;
    bool isLimbo = false;
};

/// The rooms get the ids 1, 2, 3... and have nine seats and a tournament fee of 10.
std::optional<int> choose(const std::vector<Listed>& listed, int level, std::string_view zone = "London") {
    std::vector<Ref<Room>> rooms;
    for (const Listed& room : listed) {
        rooms.push_back(make<Room>(Json::object({
            {"id", rooms.size() + 1},
            {"limbo", room.isLimbo},
            {"users", room.players},
            {"maxUsers", 9},
            {"vars",
             Json::object(
                 {{"buyin_max", room.buyIn}, {"min_level", std::to_string(room.level)}, {"tournament_fee", "10"}})},
        })));
    }
    const std::optional<int> chosen = choosePlayNowRoom(rooms, zone, level, 1000);
    // The references must go before the collection, or the rooms would still be held and outlive
    // this call.
    rooms.clear();
    Object::collect();
    return chosen;
}

TEST(PlayNow, ChoosesTheDearestRoomThatThePlayerCanAfford) {
    // A buy-in equal to the chips still passes: of 100, 1000, 1001 and 500 the second is chosen.
    const struct {
        const char* what;
        std::vector<Listed> rooms;
        std::optional<int> chosen;
        int level = 5;
    } cases[] = {
        {"the highest buy-in within the player's chips", {{1, "100"}, {1, "1000"}, {1, "1001"}, {1, "500"}}, 2},
        {"the later of two equals", {{}, {}}, 2},
        {"fewer players are company enough", {{8}, {1}}, 2},
        {"an empty room never replaces a busy one", {{1}, {0, "900"}}, 1},
        {"a busy one replaces an empty one", {{0}, {1}}, 2},
        {"the level never falls, and never passes the player's", {{1, "100", 5}, {1, "900", 4}, {1, "900", 6}}, 1},
        {"a buy-in that is no number never passes", {{1, "1"}, {1, "x"}, {1, ""}}, 1},
        {"the first open room when none is affordable", {{9, "5000"}, {1, "5000"}, {1, "2000"}}, 2},
        {"and while the level is unknown", {{}, {}}, 1, -1},
        {"nothing among full rooms and lobbies", {{9}, {.isLimbo = true}}, std::nullopt},
    };
    for (const auto& [what, rooms, chosen, level] : cases) EXPECT_EQ(choose(rooms, level), chosen) << what;
}

TEST(PlayNow, ATournamentCostsItsFeeAndNotItsStack) {
    // By its 5000 the second room would be out of reach of 1000 chips; by the fee of 10 it is
    // affordable, and it is chosen.
    EXPECT_EQ(choose({{1, "100"}, {1, "5000"}}, 5, "SitNGo"), 2);
}

} // namespace

} // namespace fennimar
