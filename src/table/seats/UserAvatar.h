#pragma once

#include <string>

#include "platform/display/Sprite.h"

namespace fennimar {

class Avatar;
class Image;

/// A seated player's round picture, with the wreath and the sit-out and table-king marks.
class UserAvatar : public Sprite {
public:
    static constexpr Event<> SAT_OUT_SET{"satOutSet"};

    explicit UserAvatar(double size);

    bool isSatout() const { return _isSatout; }
    void setSatout(bool isSatout);

    void updateAvatar(const std::string& userId, const std::string& avatarUrl = {});
    void updateEliteStatus(bool isElite);
    void updateTableKing(bool isTableKing);

    /// The picture alone, without the marks that stand out from it.
    Rect localBounds() const override { return {0, 0, _size, _size}; }

private:
    double _size;
    Ref<Avatar> _avatar;
    Ref<Image> _sitoutGrid;
    Ref<Image> _reef;
    Ref<Image> _bow;
    bool _isSatout = false;
};

} // namespace fennimar
