#include "platform/render/ScenePainter.h"

#include <algorithm>

#include "platform/display/Image.h"
#include "platform/display/TexturePage.h"
#include "platform/render/Glows.h"

namespace fennimar {

namespace {

/// How many pixels a picture may be off its own size and still be shown pixel for pixel.
constexpr double OWN_SIZE_TOLERANCE = 0.75;

Rect withWholeEdges(const Rect& rect) {
    const double left = std::floor(rect.x + 0.5);
    const double top = std::floor(rect.y + 0.5);
    return {left, top, std::floor(rect.right() + 0.5) - left, std::floor(rect.bottom() + 0.5) - top};
}

/// A negative side stands for a mirrored one.
Rect withPositiveSides(const Rect& rect) {
    return Rect{rect.x, rect.y}.united({rect.right(), rect.bottom()});
}

Rect snappedIfAtOwnSize(const Rect& area, const Patch& patch) {
    if (!patch.page) return area;
    const Size own{patch.source.width * patch.page->size().width, patch.source.height * patch.page->size().height};
    const Size shown{std::copysign(own.width, area.width), std::copysign(own.height, area.height)};
    const double misfit = std::max(std::abs(area.width - shown.width), std::abs(area.height - shown.height));
    return misfit < OWN_SIZE_TOLERANCE ? Rect{std::round(area.x), std::round(area.y), shown.width, shown.height} : area;
}

Bitmap::Pixel premultiplied(Rgb colour, double alpha) {
    const auto scaled = [alpha](Rgb channel) {
        return static_cast<std::uint8_t>(std::lround((channel & 0xFF) * alpha));
    };
    return {scaled(colour >> 16), scaled(colour >> 8), scaled(colour), scaled(0xFF)};
}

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
    _state = {.toTarget = Projection::of(toTarget), .clip = clip};
    _stageToTarget = _state.toTarget * root.stageProjection().inverted();
    root.paint(*this);
}

void ScenePainter::drawChild(DisplayObject& child) {
    if (!child.isVisible() || !(child.alpha() > 0) || child.isMask()) return;
    State outer = _state;
    _state.toTarget = child.hasDepth() ? projectionOf(child) : outer.toTarget * Projection::of(child.transform());
    _state.alpha *= child.alpha();
    if (child.mask()) applyMask(*child.mask());

    if (!_state.clip.isEmpty()) {
        if (const auto* recolouring = std::get_if<ColourMatrixFilter>(&child.filter())) applyRecolouring(*recolouring);
        if (const auto* glow = std::get_if<GlowFilter>(&child.filter())) {
            if (const auto patch = _glows.of(child, *glow)) draw({&*patch, 1}, {});
        }
        child.paint(*this);
    }
    _state = std::move(outer);
}

Projection ScenePainter::projectionOf(const DisplayObject& object) const {
    return _stageToTarget * object.stageProjection();
}

void ScenePainter::applyMask(const DisplayObject& mask) {
    const Rect area = mask.localBounds();
    const Projection toTarget = mask.parent() ? projectionOf(mask) : _state.toTarget * Projection::of(mask.transform());
    _state.clip = _state.clip.intersection(withWholeEdges(toTarget.apply(area)));

    const auto* image = as<Image>(&mask);
    const Texture* shape = image ? image->texture() : nullptr;
    if (_state.clip.isEmpty() || (!shape && toTarget.isAxisAligned())) return;
    const Projection fromTarget =
        (toTarget * Projection::of({area.width, 0, 0, area.height, area.x, area.y})).inverted();
    changeEffects().masks.push_back({shape ? shape->page() : nullptr, shape ? shape->source() : Rect{}, fromTarget});
}

/// Recolouring each picture gives the same as recolouring them once blended, and needs no surface in between.
void ScenePainter::applyRecolouring(const ColourMatrixFilter& filter) {
    auto& recolouring = changeEffects().recolouring;
    recolouring = recolouring ? concatenate(*recolouring, filter) : filter;
}

Effects& ScenePainter::changeEffects() {
    const auto effects = std::make_shared<Effects>(_state.effects ? *_state.effects : Effects{});
    _state.effects = effects;
    return *effects;
}

void ScenePainter::draw(std::span<const Patch> patches, Brush brush) {
    const bool isUpright = _state.toTarget.isAxisAligned();
    const Rect target = Rect::ofSize(_list.target());
    // Patches go out in runs that need no more than one page.
    while (!patches.empty()) {
        Material material{.smoothing = brush.smoothing, .effects = _state.effects};
        std::optional<Rect> extent;
        _vertices.clear();
        for (; !patches.empty(); patches = patches.subspan(1)) {
            const Patch& patch = patches.front();
            if (patch.page && material.page && patch.page != material.page) break;
            if (patch.page) material.page = patch.page;
            const Rect covered = isUpright ? addUpright(patch, brush.snapping) : addTurned(patch);
            extent = extent ? extent->united(covered) : covered;
        }
        if (extent->isEmpty() || !extent->intersects(_state.clip)) continue;

        if (!_state.clip.contains(extent->intersection(target))) material.scissor = _state.clip;
        const bool isOpaque = isUpright && _vertices.size() == 4 && _state.alpha == 1 && !_state.effects &&
                              (!material.page || material.page->isOpaque());
        _list.add(std::move(material), _vertices, extent->intersection(_state.clip), isOpaque);
    }
}

Rect ScenePainter::addUpright(const Patch& patch, Snapping snapping) {
    const auto& [across, down, depth] = _state.toTarget.rows;
    Point origin{across[2], down[2]};
    if (snapping == Snapping::ORIGIN) origin = {std::round(origin.x), std::round(origin.y)};
    Rect area{origin.x + patch.area.x * across[0], origin.y + patch.area.y * down[1], patch.area.width * across[0],
              patch.area.height * down[1]};
    if (snapping == Snapping::EDGES) area = withWholeEdges(area);
    if (snapping == Snapping::AUTOMATIC) area = snappedIfAtOwnSize(area, patch);
    addCorners(patch, area, {});
    return withPositiveSides(area);
}

Rect ScenePainter::addTurned(const Patch& patch) {
    addCorners(patch, patch.area, _state.toTarget);
    return _state.toTarget.apply(patch.area);
}

void ScenePainter::addCorners(const Patch& patch, const Rect& area, const Projection& toTarget) {
    const auto colour = premultiplied(patch.tint, _state.alpha);
    const auto narrow = [](double value) { return static_cast<float>(value); };
    for (const Anchor corner : {Anchor::TOP_LEFT, Anchor::TOP_RIGHT, Anchor::BOTTOM_LEFT, Anchor::BOTTOM_RIGHT}) {
        const auto [x, y, w] = toTarget.homogeneous(area.at(corner));
        const auto [u, v] = patch.source.at(corner);
        _vertices.push_back({narrow(x), narrow(y), narrow(w), narrow(u), narrow(v), patch.page ? 0.0F : 1.0F, colour});
    }
}

} // namespace fennimar
