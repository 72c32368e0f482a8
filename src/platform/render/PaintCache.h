#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/FrameIndex.h"
#include "platform/render/Scene.h"

namespace fennimar {

class DisplayObject;

/// What each object drew into the last frame's scene, so that one that paints as it did, from where it did, is copied
/// from there into the next scene rather than walked and painted again. Most of a busy table stands still between two
/// frames, and walking all of it had been most of the game's own work on a frame.
///
/// An object's revision tells whether what it paints changed; only objects whose drawings follow from that and from
/// where they stand are kept, so not those with a glow or a mask that moves apart from them, whose look depends on
/// more. Snapshots within what is kept are told so, so that they keep their places on their pages.
class PaintCache {
public:
    /// What, besides what the object paints, decides its drawings.
    struct Placement {
        Projection toTarget;
        double alpha = 1;
        Rect clip;
        std::shared_ptr<const Effects> effects;
        /// The object's own mask, which changing tells no revision of the object's.
        const DisplayObject* mask = nullptr;
        std::uint64_t maskRevision = 0;

        bool operator==(const Placement& other) const;
    };

    /// Begins a frame that is painted into `scene`, which must live until `endFrame`.
    void beginFrame(Scene& scene);
    /// Copies into the frame what the object drew in the last one, with what was kept of the objects within it, if it
    /// paints the same from the same placement; tells whether it did.
    bool reuse(const DisplayObject& object, const Placement& placement);
    /// The objects drawn from their snapshots within what the last `reuse` copied.
    std::span<const DisplayObject* const> reusedSnapshots() const;
    /// The object being painted drew this one from its snapshot.
    void addSnapshot(const DisplayObject& object) { _snapshots.push_back(&object); }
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
        /// Likewise the objects within it that were drawn from their snapshots.
        std::size_t firstSnapshot = 0;
        std::size_t endSnapshot = 0;
        bool mayReuse = false;
    };

    Scene* _scene = nullptr;
    std::vector<Entry> _entries;
    std::optional<Scene> _last;
    std::vector<Entry> _lastEntries;
    /// The last frame's entries that may be reused, by object.
    FrameIndex<const DisplayObject*, std::hash<const DisplayObject*>> _lastIndexes;
    std::vector<const DisplayObject*> _snapshots;
    std::vector<const DisplayObject*> _lastSnapshots;
    std::size_t _reusedSnapshots = 0;
};

} // namespace fennimar
