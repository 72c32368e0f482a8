#pragma once

#include <string_view>

#include "platform/display/Sprite.h"

namespace fennimar {

class Image;
class Label;

/// The bet in front of a seat, with the icon of that seat's last action.
class UserStash : public Sprite {
public:
    static constexpr std::string_view ICON_LEFT = "icon_left";
    static constexpr std::string_view ICON_RIGHT = "icon_right";

    static constexpr std::string_view ICON_ALL_IN = "icon_all_in";
    static constexpr std::string_view ICON_BIG_BLIND = "icon_big_blind";
    static constexpr std::string_view ICON_CALL = "icon_call";
    static constexpr std::string_view ICON_FOLD = "icon_fold";
    static constexpr std::string_view ICON_RAISE = "icon_raise";

    UserStash(double xPos, double yPos, std::string_view iconPos);

    double value() const { return _value; }
    /// An amount above 0 stops its tweens and shows it at its home point; any other is only kept.
    void setValue(double value);
    /// Empty for none.
    std::string_view currentIcon() const { return _currentIcon; }
    /// Anything but the five ids removes the icon.
    void setIcon(std::string_view icon);
    void hide() { setAlpha(0); }

private:
    Point _home;
    Ref<Image> _icon;
    Ref<Label> _amount;
    double _value = 0;
    std::string_view _currentIcon;
};

} // namespace fennimar
