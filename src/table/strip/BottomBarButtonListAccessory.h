#pragma once

#include "platform/display/Sprite.h"

namespace fennimar {

class BottomBarButtonData;
class ItemRenderer;

/// Holds a button of the strip for as long as a row shows it.
class BottomBarButtonListAccessory : public Sprite {
public:
    static Ref<ItemRenderer> itemRendererFactory();

    BottomBarButtonListAccessory();

    void update(const BottomBarButtonData& item);
};

} // namespace fennimar
