#pragma once

#include "platform/display/Painter.h"
#include "platform/render/Mesh.h"
#include "platform/render/Scene.h"

namespace fennimar {

class Glows;
class PaintCache;
class Snapshots;

/// Walks a display tree and puts what it shows into a scene.
class ScenePainter final : public Painter {
public:
    /// Without `snapshots`, objects that are drawn once are painted as any other; with `cache`, what the last frame
    /// drew of an object that paints as it did is copied from there.
    ScenePainter(Scene& scene, Glows& glows, Snapshots* snapshots = nullptr, PaintCache* cache = nullptr)
        : _scene(scene), _glows(glows), _snapshots(snapshots), _cache(cache) {}

    /// Paints what `root` holds, without its own alpha, mask or filter, within `clip` of the target.
    void paint(DisplayObject& root, const Matrix& toTarget, const Rect& clip);
    /// As `paint`, within the root's mask.
    void paintMasked(DisplayObject& root, const Matrix& toTarget, const Rect& clip);

    void draw(std::span<const Patch> patches, Brush brush) override;
    void drawChild(DisplayObject& child) override;

private:
    void paintChild(DisplayObject& child, bool isSnapshot);
    /// What an object takes over from its ancestors.
    struct State {
        Projection toTarget;
        double alpha = 1;
        Rect clip;
        std::shared_ptr<const Effects> effects;
        /// The object being painted, and how many runs of patches it has drawn so far.
        const DisplayObject* object = nullptr;
        int runs = 0;
    };

    /// For an object whose place does not follow from its parent's plane.
    Projection projectionOf(const DisplayObject& object) const;
    void applyMask(const DisplayObject& mask);
    void applyRecolouring(const ColourMatrixFilter& filter);
    Effects& changeEffects();
    /// Draws the child from its snapshot, where it has one.
    bool drawSnapshot(DisplayObject& child);
    /// Draws as many of the patches as need only one page, and tells how many those are.
    std::size_t drawRun(std::span<const Patch> patches, Brush brush);

    Scene& _scene;
    Glows& _glows;
    Snapshots* _snapshots;
    PaintCache* _cache;
    /// Whether what the object being painted has drawn so far follows only from its revision and its placement.
    bool _mayReuse = true;
    Projection _stageToTarget;
    State _state;
    Mesh _mesh;
};

} // namespace fennimar
