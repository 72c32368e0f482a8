#pragma once

#include <string>
#include <vector>

#include "platform/display/Sprite.h"

namespace fennimar {

class FallbackButton;
class Image;
class ItemRenderer;
class ToggleButton;
struct MuteData;

/// What a row of the mute panel shows: a name and its three toggles, or a heading and a gold rule.
class MuteUserListAccessory : public Sprite {
public:
    /// From a row's left edge to this, of the reference width.
    static constexpr double INDENT = 0.02;

    static Ref<ItemRenderer> itemRendererFactory();

    /// A toggle that does not flip when it is tapped, since it shows what the mute store says.
    static Ref<ToggleButton> makeToggle();

    MuteUserListAccessory();

    void update(const MuteData& item);

private:
    void onName() const;
    void onToggle(std::size_t column) const;

    /// Empty for a heading.
    std::string _userId;
    Ref<FallbackButton> _name;
    Ref<Image> _rule;
    std::vector<Ref<ToggleButton>> _toggles;
};

} // namespace fennimar
