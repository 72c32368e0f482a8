#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "platform/kit/Control.h"
#include "session/BlockHelper.h"
#include "style/Resource.h"

namespace fennimar {

class BlockedData;
class ItemRenderer;
class ToggleButton;

/// The switches of one row of the Blocked tab: one for each mute setting, and then one for all of them.
class BlockedListAccessory : public Control {
public:
    struct Column {
        int setting;
        /// The picture at its head.
        std::string_view icon;
    };

    static constexpr auto COLUMNS = std::to_array<Column>({
        {BlockHelper::CHAT, Resource::GFX_PROFILE_BLOCK_CHAT},
        {BlockHelper::GIFTS, Resource::GFX_PROFILE_BLOCK_GIFT},
        {BlockHelper::LOVE, Resource::GFX_PROFILE_BLOCK_LOVE},
        {BlockHelper::BLOCK, Resource::GFX_PROFILE_BLOCK_BLOCK},
    });
    static constexpr int ALL_COLUMN = COLUMNS.size();

    /// Bubbles when the player has cleared the record's last setting.
    static constexpr Event<Ref<BlockedData>> UNBLOCKED{"unblocked"};

    static Ref<ItemRenderer> itemRendererFactory();
    /// Where a column begins in the tab, and how wide each is.
    static double columnLeft(int column);
    static double columnWidth();

    BlockedListAccessory();

    /// Only shows the record: nothing is stored or sent.
    void update(BlockedData& item);

private:
    Ref<ToggleButton> addSwitch(int column);
    void apply(std::span<const Column> columns, bool value);

    Weak<BlockedData> _item;
    std::vector<Ref<ToggleButton>> _switches;
    Ref<ToggleButton> _allSwitch;
};

} // namespace fennimar
