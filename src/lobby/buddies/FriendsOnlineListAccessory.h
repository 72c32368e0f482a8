#pragma once

#include "platform/display/Sprite.h"
#include "ui/lists/HeaderData.h"

namespace fennimar {

class Button;
class ItemRenderer;
class TextRenderer;
struct FriendOnlineData;

/// The end of a buddy's row: where the buddy is and, if the player may follow, the join button.
class FriendsOnlineListAccessory : public Sprite {
public:
    struct Destination {
        int zoneId = 0;
        int roomId = 0;
    };

    /// Bubbles.
    static constexpr Event<Destination> JOIN_TRIGGERED{"onJoinTriggered"};

    /// The picture's, the name's, the table's and an empty one, at their widths on the stage.
    static std::vector<HeaderData> columns();
    static Ref<ItemRenderer> itemRendererFactory();

    FriendsOnlineListAccessory();

    void update(const FriendOnlineData& buddy);

private:
    Ref<TextRenderer> _where;
    Ref<Button> _joinButton;
    Destination _destination;
};

} // namespace fennimar
