/*
 * Picks a room in one pass over the list. It keeps the best candidate that the player's level and
 * chips allow, and beside it the first open room as a fallback.
 */
#include "lobby/menu/PlayNow.h"

#include "lobby/GameKinds.h"
#include "platform/core/Numbers.h"
#include "platform/net/game/Room.h"

namespace fennimar {

namespace {

struct Candidate {
    std::optional<int> roomId;
    double buyIn = -1;
    int level = -1;
    int players = -1;

    /// A tie goes to the later room.
    bool isAtLeastAsGoodAs(const Candidate& best) const {
        // Neither level nor price may drop. An occupied room then passes whatever the best one's
        // crowd, but an empty room cannot replace an occupied one.
        return level >= best.level && buyIn >= best.buyIn && (players >= best.players || players > 0);
    }
};

} // namespace

std::optional<int> choosePlayNowRoom(const std::vector<Ref<Room>>& rooms, std::string_view zone, int level,
                                     double chips) {
    const std::string_view priceName = zone == TOURNAMENT_KIND.zone ? "tournament_fee" : "buyin_max";
    std::optional<int> firstOpen;
    Candidate best;
    for (const auto& room : rooms) {
        if (room->isLimbo() || room->getUserCount() >= room->getMaxUsers()) continue;
        // Noted before the price is read, so a room without a readable price can still be the
        // fallback.
        if (!firstOpen) firstOpen = room->getId();

        const std::optional<double> buyIn = parseNumber(room->getVariable(priceName));
        if (!buyIn) continue;
        const Candidate candidate{room->getId(), *buyIn, room->integerVariable("min_level"), room->getUserCount()};
        if (candidate.level <= level && candidate.buyIn <= chips && candidate.isAtLeastAsGoodAs(best)) best = candidate;
    }
    return best.roomId ? best.roomId : firstOpen;
}

} // namespace fennimar
