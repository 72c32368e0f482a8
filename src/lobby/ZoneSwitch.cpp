/*
 * Starts a `SwitchZoneHelper` for a zone's lobby and reduces its outcome to arrival or refusal.
 */
#include "lobby/ZoneSwitch.h"

#include "game/zones/SwitchZoneHelper.h"

namespace fennimar {

void switchToLobbyOf(std::string_view zone, Callback<> onArrival, const Callback<>& onRefusal) {
    const auto helper = make<SwitchZoneHelper>(zone, SwitchZoneHelper::LOBBY,
                                               [onArrival = std::move(onArrival)](Room*) { onArrival(); });
    helper->listen(*helper, SwitchZoneHelper::FAILED, onRefusal);
    // A refusal comes either as a `FAILED` event or as `false` from the start, so both lead to
    // `onRefusal`.
    if (!helper->startSwitch()) onRefusal();
}

} // namespace fennimar
