#pragma once

#include "platform/kit/Button.h"

namespace fennimar {

class ItemRenderer;
struct LobbyMenuData;

/// The play button of a carousel entry.
class LobbyMenuSpinnerListAccessory : public Button {
public:
    /// Bubbles, with the entry's zone.
    static constexpr Event<std::string> PLAY_TRIGGERED{"onAccessoryTriggered"};

    /// Makes a carousel entry, which takes its play button from the pool.
    static Ref<ItemRenderer> itemRendererFactory();

    LobbyMenuSpinnerListAccessory();

    void update(const LobbyMenuData& entry);

private:
    std::string _zone;
};

} // namespace fennimar
