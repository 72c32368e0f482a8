#pragma once

#include <optional>

#include "platform/display/Sprite.h"
#include "platform/motion/Animation.h"

namespace fennimar {

/// Something that marks one seat at a time: it fades in at the first, glides to the next and fades out where it is.
class TableMarker : public Sprite {
public:
    static constexpr double TWEEN_DURATION = 0.7;

protected:
    explicit TableMarker(std::string_view picture, double height, Anchor anchor);

    /// The point is in the marker's own coordinates; none hides it.
    void mark(std::optional<Point> point, bool animate);
    std::optional<Point> marked() const { return _point; }

private:
    Ref<DisplayObject> _picture;
    std::optional<Point> _point;
    Scheduled _fade;
    Scheduled _glide;
};

} // namespace fennimar
