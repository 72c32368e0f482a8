#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include "platform/core/Ref.h"
#include "platform/display/Filter.h"
#include "platform/display/Painter.h"

namespace fennimar {

class Gpu;

/// Makes the blurred silhouettes of glowing objects, and keeps each for as long as its object is drawn and unchanged.
class Glows {
public:
    explicit Glows(Gpu& gpu) : _gpu(gpu) {}

    /// Forgets those that the last frame did not use. `scale` is the screen's pixels to a unit.
    void beginFrame(double scale);
    /// What to draw behind the object, in its own coordinates.
    std::optional<Patch> of(DisplayObject& object, const GlowFilter& filter);

private:
    struct Glow {
        Weak<DisplayObject> object;
        std::uint64_t revision = 0;
        Rect bounds;
        Rect area;
        std::shared_ptr<TexturePage> page;
        bool used = true;
    };

    Glow render(DisplayObject& object, const GlowFilter& filter);

    Gpu& _gpu;
    double _scale = 1;
    std::unordered_map<const DisplayObject*, Glow> _glows;
};

} // namespace fennimar
