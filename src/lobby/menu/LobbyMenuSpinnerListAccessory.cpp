/*
 * Gives each carousel entry a play button from a pool and turns its taps into a bubbling event
 * that carries the entry's zone.
 */
#include "lobby/menu/LobbyMenuSpinnerListAccessory.h"

#include "lobby/menu/LobbyMenuData.h"
#include "platform/kit/lists/ItemRenderer.h"
#include "style/Theme.h"
#include "ui/lists/AccessoryPool.h"

namespace fennimar {

Ref<ItemRenderer> LobbyMenuSpinnerListAccessory::itemRendererFactory() {
    auto row = make<ItemRenderer>(Theme::LOBBY_MENU_DEFAULT_LIST_ITEM_RENDERER);
    row->setAccessoryFunction(AccessoryPool<LobbyMenuSpinnerListAccessory>::takeFor<LobbyMenuData>);
    return row;
}

LobbyMenuSpinnerListAccessory::LobbyMenuSpinnerListAccessory() : Button(Theme::TABLE_LIST_BUTTON) {
    // The zone is read at the moment of the tap, because update can give the button another entry
    // later.
    listen(*this, TRIGGERED, [this] { bubble(PLAY_TRIGGERED, std::string(_zone)); });
}

void LobbyMenuSpinnerListAccessory::update(const LobbyMenuData& entry) {
    setName(entry.lobby);
    _zone = entry.zone;
}

} // namespace fennimar
