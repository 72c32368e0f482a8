#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/DrawList.h"

namespace fennimar {

class DisplayObject;

/// What one frame shows, object by object and in the order drawn: the step between walking the display tree and the
/// draw calls, where a frame is compared with the last and what cannot be seen is left out.
class Scene {
public:
    struct Drawing {
        /// The object that drew it, and which of that object's runs of patches it is.
        const DisplayObject* object = nullptr;
        int run = 0;
        Material material;
        /// Its vertices in `vertices()`.
        std::size_t first = 0;
        std::size_t count = 0;
        /// The part of the target that it covers.
        Rect extent;
        /// For one that is not upright, a few bands across it that hold it more closely than its extent.
        std::vector<Rect> bands;
        bool isOpaque = false;
        /// Whatever changes a pixel of it changes this, but for its scissor, which only cuts it elsewhere.
        std::uint64_t fingerprint = 0;
        /// Wholly under an opaque drawing that comes after it.
        bool isHidden = false;
    };

    /// How many drawings and vertices a scene holds.
    struct Counts {
        std::size_t drawings = 0;
        std::size_t vertices = 0;
    };

    explicit Scene(Size target) : _target(target) {}

    void reserve(Counts counts) {
        _drawings.reserve(counts.drawings);
        _vertices.reserve(counts.vertices);
    }
    Counts counts() const { return {_drawings.size(), _vertices.size()}; }

    void add(const DisplayObject* object, int run, Material material, std::span<const Vertex> vertices,
             const Rect& extent, bool isOpaque);
    /// Moves drawings `first` to `end` of another scene of the same target onto the end of this one. The other keeps
    /// their vertices, but the drawings themselves no more.
    void take(Scene& other, std::size_t first, std::size_t end);
    /// Hides each drawing that an opaque one drawn after it covers wholly.
    void cull();
    /// Puts what touches the list's area into it, cut off at the area's edges.
    void drawInto(DrawList& list) const;

    Size target() const { return _target; }
    const std::vector<Drawing>& drawings() const { return _drawings; }
    std::span<const Vertex> verticesOf(const Drawing& drawing) const {
        return std::span(_vertices).subspan(drawing.first, drawing.count);
    }

private:
    Size _target;
    std::vector<Drawing> _drawings;
    std::vector<Vertex> _vertices;
};

/// Scenes drawn each within its own of the areas of a target, as the shared pages draw what changed on them, in one
/// list.
DrawList listOf(Size target, std::vector<Rect> areas, std::span<const Scene> scenes);

} // namespace fennimar
