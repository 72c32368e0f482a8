#pragma once

#include <optional>

#include "platform/display/Painter.h"
#include "platform/render/SharedPages.h"

namespace fennimar {

class Glows;
class Gpu;

/// Draws each object that is drawn once onto a page that they share, with its mask, and keeps it there for as long as
/// the object is drawn and paints the same. Shown from there, avatars and flags share one page and no effects, so the
/// seats of a table draw all their pictures in one call.
class Snapshots {
public:
    explicit Snapshots(Gpu& gpu);

    /// Frees the places of those that the last frame did not use.
    void beginFrame() { _pages.beginFrame(); }
    /// Draws those that the frame found new or changed, a sheet at a time, which spares the driver a change of target
    /// for each.
    void drawChanged();
    /// What to draw in place of the object, in its own coordinates, where a unit measures `scale` pixels of the target.
    /// Nothing when it shows nothing there.
    std::optional<Patch> of(DisplayObject& object, Point scale, Glows& glows);
    /// The object's snapshot is drawn this frame as it was in the last, from where it was.
    void keep(const DisplayObject& object) { _pages.keep(object); }

private:
    /// Tells whether it shows anything.
    bool render(SharedPages::Picture& snapshot, DisplayObject& object, Glows& glows);

    Gpu& _gpu;
    SharedPages _pages;
};

} // namespace fennimar
