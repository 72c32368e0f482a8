#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/Filter.h"
#include "platform/display/Projection.h"

namespace fennimar {

class TexturePage;

/// A corner of a quad. A quad's four come row by row.
struct Vertex {
    /// In the target's pixels, multiplied by w.
    float x, y, w;
    float u, v;
    /// 1 makes it ignore the texture, which lets a plain colour share a draw call with pictures.
    float plain;
    /// Above 1 it narrows the blurred rim of an enlarged glyph.
    float contrast;
    Bitmap::Pixel colour;
};

/// The quad over those pixels of the target that shows that part of a page, in fractions of it, untinted.
std::array<Vertex, 4> quadOver(const Rect& target, const Rect& source);
/// The quad that covers a target of that size with the whole of a page, untinted.
std::array<Vertex, 4> wholePageQuad(Size target);

/// A mask that the scissor cannot stand in for, because it is soft or not upright.
struct ShapedMask {
    /// Null when all of it lets through.
    TexturePage* page = nullptr;
    Rect source;
    /// From the target's pixels to the mask, taken as a unit square.
    Projection fromTarget;

    bool operator==(const ShapedMask&) const = default;
};

/// One direction of a blur of the alpha channel.
struct Blur {
    /// The standard deviation, in fractions of the page.
    Point deviation;
    double strength = 1;

    bool operator==(const Blur&) const = default;
};

/// The work on each pixel beyond texture and tint.
struct Effects {
    std::vector<ShapedMask> masks;
    std::optional<ColourMatrixFilter> recolouring;
    std::optional<Blur> blur;

    bool operator==(const Effects&) const = default;
};

enum class Sampling { NEAREST, SMOOTH, MIP_MAPPED };

/// All that the quads of one draw call have in common.
struct Material {
    TexturePage* page = nullptr;
    Sampling sampling = Sampling::SMOOTH;
    bool blends = true;
    std::optional<Rect> scissor;
    std::shared_ptr<const Effects> effects;
};

/// The quads of one frame, gathered into as few draw calls as leave the picture the same.
///
/// A quad joins an earlier batch of its material as long as it overlaps nothing that is drawn in between. So nine
/// seats, each of a frame, a picture and a name, come to about three calls and not twenty-seven.
///
/// It may draw only some areas of the target, which must not overlap; the rest keeps what it showed. Quads that lie
/// within one area need no scissor, so those of all areas share batches.
///
/// Quads that reach beyond the target are never batched with those that lie within it: a driver that cuts a call's
/// quads at the target's edges may place all of that call's quads a little differently, which moves the edges of
/// glyphs by a level, so a label would be drawn one way beside text sliding in from off screen and another way alone.
class DrawList {
public:
    struct Batch {
        Material material;
        std::vector<Vertex> vertices;
        /// What it covers, as a whole and piece by piece.
        Rect extent;
        std::vector<Rect> pieces;
        /// Whether its quads reach beyond the target, where the driver cuts them.
        bool reachesBeyond = false;
    };

    explicit DrawList(Size target) : DrawList(target, Rect::ofSize(target)) {}
    DrawList(Size target, const Rect& area) : DrawList(target, std::vector{area}) {}
    DrawList(Size target, std::vector<Rect> areas);

    /// `extent` is the part of the target that the quads cover, within one area. `isOpaque` says that they hide all
    /// of it.
    void add(Material material, std::span<const Vertex> vertices, const Rect& extent, bool isOpaque);

    Size target() const { return _target; }
    const std::vector<Rect>& areas() const { return _areas; }
    const std::vector<Batch>& batches() const { return _batches; }
    /// The areas whose first quads leave some pixel as it was, which must be cleared before the batches are drawn.
    std::vector<Rect> uncoveredAreas() const;

private:
    struct AreaStart {
        bool isBegun = false;
        bool isCovered = false;
    };

    /// Quads that are all within the target, or all reach beyond it.
    void addRun(const Material& material, std::span<const Vertex> vertices, const Rect& extent, bool reachesBeyond);
    Batch* findBatch(const Material& material, const Rect& extent, bool reachesBeyond);

    Size _target;
    std::vector<Rect> _areas;
    std::vector<AreaStart> _starts;
    std::vector<Batch> _batches;
    /// Where `findBatch` found that a new batch may go.
    std::size_t _firstFree = 0;
};

} // namespace fennimar
