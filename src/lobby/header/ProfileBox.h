#pragma once

#include "platform/display/Sprite.h"

namespace fennimar {

class Avatar;
class FlagButton;
class Label;
class ProgressBar;

/// The player's own picture, flag, name, level and wealth, kept current from their profile.
class ProfileBox : public Sprite {
public:
    ProfileBox(double width, double height);

    void updateProfileBox();
    /// Of the picture and the flag together.
    void setAvatarVisibility(bool visible);

private:
    /// One line of the summary: a fact on the left, and an amount after its icon.
    struct Line {
        Rect area;
        Ref<Label> fact;
        Ref<DisplayObject> icon;
        Ref<Label> amount;
    };

    void addAvatar(double height);
    Line addLine(const Rect& area, const char* icon);
    void arrangeLines();

    Ref<Avatar> _avatar;
    Ref<FlagButton> _flag;
    Line _nameAndChips;
    Line _levelAndBullion;
    Ref<ProgressBar> _levelBar;
};

} // namespace fennimar
