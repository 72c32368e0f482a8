/*
 * Turns a fixed list of public tables, and the wishes of those who open private ones, into
 * TableRules and running tables. Both paths meet in open, which builds the table, gives it to its
 * room and then sets it going. The kind of table follows from the mode: a sit-and-go gets a class
 * of its own, everything else is a CashTable.
 */
#include "server/tables/Tables.h"

#include <algorithm>
#include <cmath>

#include "server/core/Context.h"
#include "server/tables/CashTable.h"
#include "server/tables/SitAndGo.h"

namespace fennimar::server {
namespace {

// One row of the list below. The big blind, the buy-in, the mode and the turn time are not stored
// but follow from the zone and the small blind in rulesOf.
struct PublicTable {
    Zone zone;
    const char* name;
    int seats;
    int housePlayers;
    Chips smallBlind;
    int minLevel;
};

// The lobby's Play button takes the last table that suits the player, so each zone's stakes rise.
constexpr PublicTable PUBLIC_TABLES[] = {
    {Zone::LONDON, "Camden", 9, 5, 5, 0},
    {Zone::LONDON, "Greenwich", 9, 4, 10, 0},
    {Zone::LONDON, "Piccadilly", 9, 9, 25, 0},
    {Zone::LONDON, "Soho", 9, 5, 50, 0},
    {Zone::LONDON, "Notting Hill", 9, 6, 100, 3},
    {Zone::LONDON, "Chelsea", 9, 7, 250, 5},
    {Zone::LONDON, "Kensington", 9, 4, 1'000, 8},
    {Zone::LONDON, "Mayfair", 9, 3, 5'000, 12},

    {Zone::HONG_KONG, "Stanley", 2, 1, 5, 0},
    {Zone::HONG_KONG, "Lantau", 2, 1, 10, 0},
    {Zone::HONG_KONG, "Wan Chai", 2, 1, 25, 0},
    {Zone::HONG_KONG, "Kowloon", 2, 1, 50, 0},
    {Zone::HONG_KONG, "Causeway Bay", 2, 1, 250, 5},
    {Zone::HONG_KONG, "The Peak", 2, 1, 2'500, 10},

    {Zone::SIT_N_GO, "Rookie Cup", 5, 2, 10, 0},
    {Zone::SIT_N_GO, "Club Classic", 9, 6, 20, 0},
    {Zone::SIT_N_GO, "Bronze Cup", 5, 3, 50, 0},
    {Zone::SIT_N_GO, "Silver Cup", 9, 5, 250, 5},
    {Zone::SIT_N_GO, "Gold Cup", 5, 2, 1'000, 10},

    {Zone::LAS_VEGAS, "Downtown", 9, 5, 100, 0},
    {Zone::LAS_VEGAS, "The Strip", 9, 6, 500, 5},
    {Zone::LAS_VEGAS, "Sky Lounge", 9, 4, 2'500, 10},
    {Zone::LAS_VEGAS, "Penthouse", 9, 4, 10'000, 15},
    {Zone::LAS_VEGAS, "The Vault", 9, 3, 50'000, 20},

    {Zone::MONTE_CARLO, "Harbour", 5, 3, 50, 0},
    {Zone::MONTE_CARLO, "Riviera", 5, 3, 500, 5},

    {Zone::ATLANTA, "Peachtree", 6, 4, 25, 0},
    {Zone::ATLANTA, "Midtown", 6, 3, 250, 5},
};

constexpr int FAST_TURN_SECONDS = 10;

TableRules rulesOf(const PublicTable& table) {
    TableRules rules{
        .blinds = {table.smallBlind, 2 * table.smallBlind},
        .housePlayers = table.housePlayers,
        .minLevel = table.minLevel,
    };
    // Buy-ins are counted in big blinds: Camden's small blind of 5 makes a big blind of 10, so 20
    // to 100 of them are 200 to 1,000 chips.
    const auto setBuyIn = [&rules](int leastBigBlinds, int mostBigBlinds) {
        rules.minBuyIn = leastBigBlinds * rules.blinds.big;
        rules.maxBuyIn = mostBigBlinds * rules.blinds.big;
    };
    if (table.zone == Zone::SIT_N_GO) {
        rules.mode = TableMode::SIT_AND_GO;
        // Equal limits make one fixed fee: 50 big blinds of 20 are 1,000 at the Rookie Cup.
        setBuyIn(50, 50);
    } else if (table.zone == Zone::MONTE_CARLO) {
        rules.mode = TableMode::ALL_IN_OR_FOLD;
        setBuyIn(5, 10);
    } else {
        setBuyIn(20, 100);
    }
    if (table.zone == Zone::ATLANTA) rules.turnSeconds = FAST_TURN_SECONDS;
    return rules;
}

template <class Kind>
void open(Context& context, Room& room, const TableRules& rules) {
    auto owned = std::make_unique<Kind>(context, room, rules);
    Table& table = *owned;
    // The table must be the room's extension before it opens, because a postponed proceed finds it
    // through the room.
    room.setExtension(std::move(owned));
    table.open();
}

// Rounds down but never below 1: 7.9 gives 7, and 0.4 or a negative amount gives 1.
Chips wholeChips(Chips chips) {
    return std::max(1.0, std::floor(chips));
}

} // namespace

void openPublicTables(Context& context) {
    for (const PublicTable& table : PUBLIC_TABLES) {
        Room& room = context.world.addTable(table.zone, table.name, table.seats);
        const TableRules rules = rulesOf(table);
        rules.mode == TableMode::SIT_AND_GO ? open<SitAndGo>(context, room, rules)
                                            : open<CashTable>(context, room, rules);
    }
}

void openPrivateTable(Context& context, Room& room, poker::Blinds blinds, Chips minBuyIn, Chips maxBuyIn) {
    const TableRules rules{
        .blinds = {wholeChips(blinds.small), wholeChips(blinds.big)},
        .minBuyIn = wholeChips(minBuyIn),
        .maxBuyIn = wholeChips(maxBuyIn),
    };
    open<CashTable>(context, room, rules);
}

void stackDeck(Room& room, StackedDeck deck) {
    // The room must have a Table as its extension; another kind makes the cast throw
    // std::bad_cast.
    dynamic_cast<Table&>(*room.extension()).stackDeck(std::move(deck));
}

} // namespace fennimar::server
