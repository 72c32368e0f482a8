#pragma once

#include <string>

#include "platform/display/DisplayObject.h"
#include "platform/kit/lists/ListItem.h"
#include "shell/Kernel.h"

namespace fennimar {

/// One award of the game, and whether a player has won it.
class TrophyData : public ListItem {
public:
    /// The side of a tile's picture.
    static double pictureSide() { return 0.154 * Kernel::stageHeight - 6; }

    /// `icon` is the address of its picture.
    TrophyData(std::string name, std::string icon, std::string description, bool unlocked)
        : ListItem(std::move(name)), description(std::move(description)), unlocked(unlocked), _icon(std::move(icon)) {}

    std::string iconSource() const override { return _icon; }

    /// Drawn over the picture.
    DisplayObject* accessory() const override { return _accessory; }
    void setAccessory(Ref<DisplayObject> accessory) { _accessory = std::move(accessory); }

    const std::string description;
    const bool unlocked;

private:
    std::string _icon;
    Ref<DisplayObject> _accessory;
};

} // namespace fennimar
