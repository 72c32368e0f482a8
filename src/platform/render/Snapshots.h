#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/display/Painter.h"
#include "platform/display/TexturePage.h"
#include "platform/render/DrawList.h"
#include "platform/render/Scene.h"
#include "platform/render/Shelves.h"

namespace fennimar {

class Glows;
class Gpu;

/// Draws each object that is drawn once onto a page that they share, with its mask, and keeps it there for as long as
/// the object is drawn and paints the same. Shown from there, avatars and flags share one page and no effects, so the
/// seats of a table draw all their pictures in one call.
class Snapshots {
public:
    explicit Snapshots(Gpu& gpu) : _gpu(gpu) {}

    /// Frees the places of those that the last frame did not use.
    void beginFrame();
    /// Draws those that the frame found new or changed, a sheet at a time, which spares the driver a change of target
    /// for each.
    void drawChanged();
    /// What to draw in place of the object, in its own coordinates, where a unit measures `scale` pixels of the target.
    /// Nothing when it shows nothing there.
    std::optional<Patch> of(DisplayObject& object, Point scale, Glows& glows);
    /// The object's snapshot is drawn this frame as it was in the last, from where it was.
    void keep(const DisplayObject& object);

private:
    struct Sheet {
        std::shared_ptr<TexturePage> page;
        Shelves places;
        /// What is yet to be drawn onto it, each within its slot.
        std::vector<Scene> changes;
        std::vector<Rect> slots;
    };
    struct Snapshot {
        Weak<DisplayObject> object;
        std::uint64_t revision = 0;
        Rect area;
        Point scale;
        Sheet* sheet = nullptr;
        /// What it took of the sheet, and the part of that which it fills; no sheet while it shows nothing.
        Rect slot;
        Rect place;
        bool used = true;
    };

    /// Tells whether it shows anything.
    bool render(Snapshot& snapshot, DisplayObject& object, Glows& glows);
    /// A place of that many pixels on one of the sheets.
    std::pair<Sheet*, Rect> take(Size pixels);
    void give(Snapshot& snapshot);

    Gpu& _gpu;
    std::vector<std::unique_ptr<Sheet>> _sheets;
    std::unordered_map<const DisplayObject*, Snapshot> _snapshots;
};

} // namespace fennimar
