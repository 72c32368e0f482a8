#pragma once

#include <string>

#include "platform/display/Sprite.h"

namespace fennimar {

class ImageLoader;
class Label;

/// The gift beside one seat. Its origin is the middle of its left side.
class TableGift : public Sprite {
public:
    TableGift();

    /// The side of its square picture, on the felt.
    static double pictureSide();

    /// Hides the view until the next `move`. An empty address leaves it without a picture.
    void updateGift(const std::string& giftUrl, const std::string& giftName);
    /// `from` counts only when it is animated; the name then blinks on arrival.
    void move(bool animate, Point from, Point to);

private:
    void rest();
    void moveComplete();

    Ref<ImageLoader> _picture;
    Ref<Label> _name;
};

} // namespace fennimar
