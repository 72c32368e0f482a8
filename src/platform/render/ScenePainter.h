#pragma once

#include "platform/display/Painter.h"
#include "platform/render/DrawList.h"
#include "platform/render/Mesh.h"

namespace fennimar {

class Glows;

/// Walks a display tree and puts what it shows into a draw list.
class ScenePainter final : public Painter {
public:
    ScenePainter(DrawList& list, Glows& glows) : _list(list), _glows(glows) {}

    /// Paints what `root` holds, without its own alpha, mask or filter, within `clip` of the target.
    void paint(DisplayObject& root, const Matrix& toTarget, const Rect& clip);

    void draw(std::span<const Patch> patches, Brush brush) override;
    void drawChild(DisplayObject& child) override;

private:
    /// What an object takes over from its ancestors.
    struct State {
        Projection toTarget;
        double alpha = 1;
        Rect clip;
        std::shared_ptr<const Effects> effects;
    };

    /// For an object whose place does not follow from its parent's plane.
    Projection projectionOf(const DisplayObject& object) const;
    void applyMask(const DisplayObject& mask);
    void applyRecolouring(const ColourMatrixFilter& filter);
    Effects& changeEffects();
    /// Draws as many of the patches as need only one page, and tells how many those are.
    std::size_t drawRun(std::span<const Patch> patches, Brush brush);

    DrawList& _list;
    Glows& _glows;
    Projection _stageToTarget;
    State _state;
    Mesh _mesh;
};

} // namespace fennimar
