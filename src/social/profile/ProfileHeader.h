#pragma once

#include <string>

#include "platform/display/Sprite.h"

namespace fennimar {

class Avatar;
class FallbackLabel;
class Image;
class Label;
class ProgressBar;

/// The top of the profile page: who the player is and what they own. On the own page it leads to a new picture or name.
class ProfileHeader : public Sprite {
public:
    /// `lines` is the room for the three lines of text beside the picture.
    ProfileHeader(const std::string& userId, const std::string& userName, bool isYou, const Rect& picture,
                  const Rect& lines);

    void setPictureUrl(const std::string& url);
    void setVip(bool isVip);
    void setLevel(int level, double progress);
    void setWealth(double chips, int bullion);

private:
    void addPicture(const std::string& userId, const Rect& area);
    void addEditButton(const Rect& line);
    void addLevel(const Rect& line);
    Ref<Label> addAmount(std::string_view icon, const Rect& area);
    void editName();

    Ref<Avatar> _picture;
    Ref<Image> _vipBadge;
    Ref<FallbackLabel> _name;
    Ref<Label> _level;
    Ref<ProgressBar> _levelBar;
    Ref<Label> _chips;
    Ref<Label> _bullion;
};

} // namespace fennimar
