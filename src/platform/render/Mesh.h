#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/display/Painter.h"
#include "platform/render/DrawList.h"

namespace fennimar {

/// The quads, in the target's pixels, that show the patches of one object. It is built again for object after object.
class Mesh {
public:
    void build(std::span<const Patch> patches, Brush brush, const Projection& toTarget, double alpha);

    const std::vector<Vertex>& vertices() const { return _vertices; }
    const Rect& extent() const { return _extent; }
    /// The target's pixels to one of the page, where that is most.
    double magnification() const { return _magnification; }

private:
    void addUpright(const Patch& patch, Snapping snapping, const Projection& toTarget);
    void addQuad(const std::array<Vertex, 4>& corners);
    void addFeathered(const Patch& patch, Point pixel, const Projection& toTarget);
    /// Of a quad, row by row.
    std::array<Vertex, 4> cornersAt(const Rect& area, const Rect& source, const Projection& toTarget) const;
    std::array<Vertex, 4> turnedCornersAt(const Rect& area, const Rect& source, const Projection& toTarget) const;
    Vertex vertexAt(Point point, Point source, const Projection& toTarget) const;
    void cover(const Rect& area);

    std::vector<Vertex> _vertices;
    Rect _extent;
    double _magnification = 0;
    /// What the vertices of the current patch have in common.
    Vertex _shared{};
};

} // namespace fennimar
