#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/render/Scene.h"

namespace fennimar {

class DisplayObject;

/// What each object drew into the last frame's scene, so that one that paints as it did, from where it did, is copied
/// from there into the next scene rather than walked and painted again. Most of a busy table stands still between two
/// frames, and walking all of it had been most of the game's own work on a frame.
///
/// An object's revision tells whether what it paints changed; only objects whose drawings follow from that and from
/// where they stand are kept, so not those with a mask, a glow or a snapshot, whose look depends on more.
class PaintCache {
public:
    /// What, besides what the object paints, decides its drawings.
    struct Placement {
        Projection toTarget;
        double alpha = 1;
        Rect clip;
        std::shared_ptr<const Effects> effects;

        bool operator==(const Placement& other) const;
    };

    /// Begins a frame that is painted into `scene`, which must live until `endFrame`.
    void beginFrame(Scene& scene);
    /// Copies into the frame what the object drew in the last one, with what was kept of the objects within it, if it
    /// paints the same from the same placement; tells whether it did.
    bool reuse(const DisplayObject& object, const Placement& placement);
    /// The object begins to paint into the frame; `end` follows when it is done.
    std::size_t begin();
    /// The object that began at `entry` is done, and is kept if its drawings may be reused.
    void end(std::size_t entry, const DisplayObject& object, Placement placement, bool mayReuse);
    /// The frame's scene becomes the one that the next frame copies from.
    void endFrame(Scene scene);
    /// The next frame reuses nothing.
    void forget();

private:
    struct Entry {
        const DisplayObject* object = nullptr;
        std::uint64_t revision = 0;
        Placement placement;
        /// Its drawings in the scene, and the entries of the objects within it, which follow its own.
        std::size_t firstDrawing = 0;
        std::size_t endDrawing = 0;
        std::size_t endEntry = 0;
        bool mayReuse = false;
    };

    Scene* _scene = nullptr;
    std::vector<Entry> _entries;
    std::optional<Scene> _last;
    std::vector<Entry> _lastEntries;
    std::unordered_map<const DisplayObject*, std::size_t> _lastIndexes;
};

} // namespace fennimar
