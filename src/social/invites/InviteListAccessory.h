#pragma once

#include "platform/display/Sprite.h"

namespace fennimar {

class Image;
class ItemRenderer;
class ToggleButton;
struct InviteData;

/// The right end of a buddy's row in the picker: the VIP badge and the tick box. A tick bubbles up as `CHANGE`.
class InviteListAccessory : public Sprite {
public:
    static Ref<ItemRenderer> itemRendererFactory();

    InviteListAccessory();

    void update(InviteData& buddy);

private:
    void onTick();

    Ref<Image> _badge;
    Ref<ToggleButton> _tick;
    Weak<InviteData> _buddy;
};

} // namespace fennimar
