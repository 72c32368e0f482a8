#pragma once

#include <string_view>

#include "platform/display/Sprite.h"

namespace fennimar {

class Image;
class Texture;

/// A picture inside a gold ring.
class GoldBorderIcon : public Sprite {
public:
    /// Without a picture only the ring is seen.
    GoldBorderIcon();
    explicit GoldBorderIcon(std::string_view name);

    void setIcon(std::string_view name);
    /// Null empties the ring.
    void setIcon(const Ref<Texture>& texture);

private:
    Ref<Image> _ring;
    Ref<Image> _icon;
};

} // namespace fennimar
