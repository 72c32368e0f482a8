#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/render/FrameIndex.h"

namespace fennimar {

class DisplayObject;
class Scene;

/// What changed on the screen from one frame to the next, in a few rectangles of whole pixels.
///
/// It compares each drawing of a scene with what the same object drew in the last: one that is new, gone, changed in
/// any way that can change a pixel, or now in another order among the rest damages where it was and where it is. One
/// that is only cut off elsewhere, as a bar that a shrinking mask uncovers, damages only what it showed or shows anew.
class Damage {
public:
    /// The damage from the last scene compared to this one, which is kept for the next comparison. Empty when nothing
    /// changed; the whole target when most of it did.
    std::vector<Rect> compare(const Scene& scene);
    /// The next comparison finds everything changed.
    void forget() {
        _last.clear();
        _lastIndexes.clear(0);
    }

    /// No more rectangles than this in a frame: the drawings that cross the edges of each are drawn once more for it.
    static constexpr std::size_t MOST_RECTS = 8;

    /// Gathers rectangles into a few that do not overlap, each on whole pixels and within `target`, and no more than
    /// `most` of them.
    static std::vector<Rect> merged(std::vector<Rect> rects, Size target, std::size_t most = MOST_RECTS);

private:
    struct Key {
        const DisplayObject* object;
        int run;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            return std::hash<const void*>()(key.object) ^ (static_cast<std::size_t>(key.run) * 0x9E3779B97F4A7C15ULL);
        }
    };
    struct Shown {
        Key key;
        std::uint64_t fingerprint = 0;
        std::optional<Rect> scissor;
        Rect pixels;
        std::vector<Rect> bands;
        int order = 0;
    };

    /// What each drawing of the last frame showed, in the order drawn, and where each lies by its key.
    std::vector<Shown> _last;
    FrameIndex<Key, KeyHash> _lastIndexes;
    /// Kept only so that their memory is not allocated anew for each frame.
    std::vector<Shown> _now;
    std::vector<bool> _isStillShown;
};

} // namespace fennimar
