#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/display/Filter.h"
#include "platform/display/Painter.h"
#include "platform/render/DrawList.h"
#include "platform/render/SharedPages.h"

namespace fennimar {

class Gpu;

/// Makes the blurred silhouettes of glowing objects, and keeps each for as long as its object is drawn and unchanged.
/// They share pages, so that a popup of nine glowing labels draws them in three passes, not twenty-seven.
class Glows {
public:
    explicit Glows(Gpu& gpu);

    /// Has the driver make its code for a blur, which it does the first time that it draws one: that took the first
    /// popup with glowing labels tens of milliseconds, and hundreds on a software renderer's first start.
    void warmUp();

    /// Forgets those that the last frame did not use. `scale` is the screen's pixels to a unit.
    void beginFrame(double scale);
    /// What to draw behind the object, in its own coordinates.
    std::optional<Patch> of(DisplayObject& object, const GlowFilter& filter);
    /// Draws those that the frame found new or changed: a sheet's silhouettes in one pass, and its blur in each
    /// direction in one more each.
    void drawChanged();

private:
    struct Blurring {
        /// Where the glow lies on its sheet, how far beyond that its blur reads, and its deviation, in pixels.
        Rect place;
        double reach = 0;
        double deviation = 0;
        double strength = 1;
    };

    SharedPages::Picture& render(DisplayObject& object, const GlowFilter& filter, const SharedPages::Key& key);
    void blur(SharedPages::Sheet& sheet, const std::vector<Blurring>& blurrings);

    Gpu& _gpu;
    double _scale = 1;
    /// Whether a glow's silhouette is being painted, which the sheets cannot take part in.
    bool _painting = false;
    SharedPages _pages;
    /// What each sheet is yet to blur, once its silhouettes are drawn.
    std::unordered_map<const SharedPages::Sheet*, std::vector<Blurring>> _blurrings;
};

} // namespace fennimar
