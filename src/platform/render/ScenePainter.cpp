/*
 * Turns a display tree into the drawings of a scene. An object's own `paint` calls back `draw` for
 * its patches and `drawChild` for its children, which in turn paints the child. Placement, alpha,
 * clip and effects travel down in `_state`, which `drawChild` saves and restores so that a child's
 * never reach its siblings. `paint` or `paintMasked` has to come first, since they set `_state`
 * and `_stageToTarget`.
 */
#include "platform/render/ScenePainter.h"

#include <algorithm>
#include <utility>
#include <variant>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TexturePage.h"
#include "platform/render/Glows.h"
#include "platform/render/PaintCache.h"
#include "platform/render/Snapshots.h"

namespace fennimar {

namespace {

/// Below this, smoothing alone skips pixels of a picture and makes it grainy.
constexpr double LEAST_SMOOTH_MAGNIFICATION = 0.5;

Sampling samplingOf(const TexturePage* page, Brush brush, double magnification) {
    if (!brush.smoothing) return Sampling::NEAREST;
    const bool usesMipMaps = page && (page->mipMaps() == MipMaps::ON || magnification < LEAST_SMOOTH_MAGNIFICATION);
    return usesMipMaps ? Sampling::MIP_MAPPED : Sampling::SMOOTH;
}

// The result applies `inner` first. The fifth column is a constant added to a channel, so `outer`
// multiplies the inner constants and then adds its own: 2c + 5 around 0.5c + 10 gives c + 25.
ColourMatrixFilter concatenate(const ColourMatrixFilter& outer, const ColourMatrixFilter& inner) {
    ColourMatrixFilter both;
    for (std::size_t row = 0; row < 4; ++row) {
        both.rows[row] = {0, 0, 0, 0, outer.rows[row][4]};
        for (std::size_t column = 0; column < 5; ++column) {
            for (std::size_t k = 0; k < 4; ++k) both.rows[row][column] += outer.rows[row][k] * inner.rows[k][column];
        }
    }
    return both;
}

} // namespace

void ScenePainter::paint(DisplayObject& root, const Matrix& toTarget, const Rect& clip) {
    _state = {.toTarget = Projection::of(toTarget), .clip = clip, .object = &root};
    // Undoing the root's own place on the stage leaves the way from stage to target, by which
    // `projectionOf` places objects and masks that do not follow their parent's plane.
    _stageToTarget = _state.toTarget * root.stageProjection().inverted();
    root.paint(*this);
}

void ScenePainter::paintMasked(DisplayObject& root, const Matrix& toTarget, const Rect& clip) {
    _state = {.toTarget = Projection::of(toTarget), .clip = clip, .object = &root};
    _stageToTarget = _state.toTarget * root.stageProjection().inverted();
    if (root.mask()) applyMask(*root.mask());
    if (!_state.clip.isEmpty()) root.paint(*this);
}

void ScenePainter::drawChild(DisplayObject& child) {
    if (!child.isVisible() || !(child.alpha() > 0) || child.isMask()) return;
    State outer = _state;
    _state.toTarget = child.hasDepth() ? projectionOf(child) : outer.toTarget * Projection::of(child.transform());
    _state.alpha *= child.alpha();
    _state.object = &child;
    _state.runs = 0;
    const bool isSnapshot = _snapshots && child.isDrawnOnce() && _state.toTarget.isAxisAligned();
    // A glow, or a mask that may move apart from the object, looks as more than the object's revision tells: the
    // places of glows on their shared page come and go, and a mask elsewhere in the tree moves with its own parent.
    const DisplayObject* maskParent = child.mask() ? child.mask()->parent() : nullptr;
    const bool maskMovesAlong = !maskParent || maskParent == child.parent() || maskParent == &child;
    const bool followsRevision = maskMovesAlong && !std::holds_alternative<GlowFilter>(child.filter());
    if (!_cache) {
        paintChild(child, isSnapshot);
    } else if (PaintCache::Placement placement{_state.toTarget, _state.alpha, _state.clip, _state.effects, child.mask(),
                                               child.mask() ? child.mask()->revision() : 0};
               followsRevision && _cache->reuse(child, placement)) {
        // Their places on their pages are still in use.
        for (const DisplayObject* snapshot : _cache->reusedSnapshots()) {
            if (_snapshots) _snapshots->keep(*snapshot);
        }
    } else {
        // The placement was taken before `paintChild` narrows the clip and adds effects, so the
        // next frame compares what the child was handed.
        const std::size_t entry = _cache->begin();
        // The child starts with a verdict of its own, which what is painted below it can turn to
        // false. Joined to the parent's afterwards, one glow deep in the tree keeps its ancestors
        // from being copied whole, while siblings without one still can be.
        const bool mayReuse = std::exchange(_mayReuse, followsRevision);
        paintChild(child, isSnapshot);
        _cache->end(entry, child, std::move(placement), _mayReuse);
        _mayReuse = mayReuse && _mayReuse;
    }
    _state = std::move(outer);
}

void ScenePainter::paintChild(DisplayObject& child, bool isSnapshot) {
    // A snapshot has the mask in its pixels already; where none can be had, the mask is applied
    // further down instead.
    if (child.mask() && !isSnapshot) applyMask(*child.mask());
    if (_state.clip.isEmpty()) return;
    if (const auto* recolouring = std::get_if<ColourMatrixFilter>(&child.filter())) applyRecolouring(*recolouring);
    if (const auto* glow = std::get_if<GlowFilter>(&child.filter())) {
        if (const auto patch = _glows.of(child, *glow)) draw({&*patch, 1}, {});
    }
    if (!isSnapshot || !drawSnapshot(child)) {
        if (isSnapshot && child.mask()) applyMask(*child.mask());
        if (!_state.clip.isEmpty()) child.paint(*this);
    }
}

Projection ScenePainter::projectionOf(const DisplayObject& object) const {
    return _stageToTarget * object.stageProjection();
}

void ScenePainter::applyMask(const DisplayObject& mask) {
    const Rect area = mask.localBounds();
    const Projection toTarget = mask.parent() ? projectionOf(mask) : _state.toTarget * Projection::of(mask.transform());
    _state.clip = _state.clip.intersection(toTarget.apply(area).rounded());

    const auto* image = as<Image>(&mask);
    const Texture* shape = image ? image->texture() : nullptr;
    if (_state.clip.isEmpty() || (!shape && toTarget.isAxisAligned())) return;
    // The matrix stretches the unit square over the mask's area, so the inverse turns a target
    // pixel into fractions of the mask: for one reaching from 100 to 300 across, pixel 150 becomes
    // 0.25.
    const Projection fromTarget =
        (toTarget * Projection::of({area.width, 0, 0, area.height, area.x, area.y})).inverted();
    changeEffects().masks.push_back({shape ? shape->page() : nullptr, shape ? shape->source() : Rect{}, fromTarget});
}

bool ScenePainter::drawSnapshot(DisplayObject& child) {
    const auto& rows = _state.toTarget.rows;
    const auto patch = _snapshots->of(child, {rows[0][0], rows[1][1]}, _glows);
    if (!patch) return false;
    draw({&*patch, 1}, {});
    if (_cache) _cache->addSnapshot(child);
    return true;
}

/// Recolouring each picture gives the same as recolouring them once blended, and needs no surface in between.
void ScenePainter::applyRecolouring(const ColourMatrixFilter& filter) {
    auto& recolouring = changeEffects().recolouring;
    // What is already there came from ancestors and goes outside: the object's own filter changes
    // a colour first.
    recolouring = recolouring ? concatenate(*recolouring, filter) : filter;
}

// Copies before changing, because scene drawings and the saved states of ancestors may share the
// present effects.
Effects& ScenePainter::changeEffects() {
    const auto effects = std::make_shared<Effects>(_state.effects ? *_state.effects : Effects{});
    _state.effects = effects;
    return *effects;
}

void ScenePainter::draw(std::span<const Patch> patches, Brush brush) {
    while (!patches.empty()) patches = patches.subspan(drawRun(patches, brush));
}

std::size_t ScenePainter::drawRun(std::span<const Patch> patches, Brush brush) {
    // Counted even when the run turns out to be unseen, so that later runs keep their numbers when
    // an earlier one leaves the view.
    const int run = _state.runs++;
    TexturePage* page = nullptr;
    std::size_t count = 0;
    for (const Patch& patch : patches) {
        // Patches without a page join any run: pages A, none, A, B make a run of three and a run
        // of one.
        if (page && patch.page && patch.page != page) break;
        if (patch.page) page = patch.page;
        ++count;
    }
    _mesh.build(patches.first(count), brush, _state.toTarget, _state.alpha);
    const Rect seen = _mesh.extent().intersection(_state.clip);
    if (seen.isEmpty()) return count;

    Material material{page, samplingOf(page, brush, _mesh.magnification()), true, std::nullopt, _state.effects};
    // Needed only where the clip cuts more than the target's edge does: with target and clip both
    // from 0 to 100, a mesh from -20 to 50 gets no scissor.
    if (!_state.clip.contains(_mesh.extent().intersection(Rect::ofSize(_scene.target()))))
        material.scissor = _state.clip;
    // `cull` hides what lies under an opaque drawing, so its whole extent must be filled: several
    // patches may leave gaps, and a turned one leaves the corners open.
    const bool isOpaque = count == 1 && _state.toTarget.isAxisAligned() && _state.alpha == 1 && !_state.effects &&
                          (!page || page->isOpaque());
    _scene.add(_state.object, run, std::move(material), _mesh.vertices(), seen, isOpaque);
    return count;
}

} // namespace fennimar
