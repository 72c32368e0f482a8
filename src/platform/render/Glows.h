#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/display/Filter.h"
#include "platform/display/Painter.h"
#include "platform/render/DrawList.h"
#include "platform/render/Scene.h"
#include "platform/render/Shelves.h"

namespace fennimar {

class Gpu;

/// Makes the blurred silhouettes of glowing objects, and keeps each for as long as its object is drawn and unchanged.
/// They share pages, so that a popup of nine glowing labels draws them in three passes, not twenty-seven.
class Glows {
public:
    explicit Glows(Gpu& gpu);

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
    struct Sheet {
        std::shared_ptr<TexturePage> page;
        Shelves places;
        /// What is yet to be drawn onto it: the silhouettes, each within its slot, and their blurs.
        std::vector<Scene> silhouettes;
        std::vector<Rect> slots;
        std::vector<Blurring> blurrings;
    };
    struct Glow {
        Weak<DisplayObject> object;
        std::uint64_t revision = 0;
        Rect bounds;
        Rect area;
        /// Its own page, where it is too large for a sheet or glows within another glow.
        std::shared_ptr<TexturePage> page;
        Sheet* sheet = nullptr;
        /// What it took of the sheet, and the part of that which it fills.
        Rect slot;
        Rect place;
        bool used = true;
    };

    void render(Glow& glow, DisplayObject& object, const GlowFilter& filter);
    std::pair<Sheet*, Rect> take(Size pixels);
    void give(Glow& glow);
    void blur(Sheet& sheet);

    Gpu& _gpu;
    double _scale = 1;
    /// Whether a glow's silhouette is being painted, which the sheets cannot take part in.
    bool _painting = false;
    std::vector<std::unique_ptr<Sheet>> _sheets;
    std::unordered_map<const DisplayObject*, Glow> _glows;
};

} // namespace fennimar
