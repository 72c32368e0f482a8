#include "platform/render/Damage.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Scene.h"

namespace fennimar {

namespace {

/// No more rectangles than this in a frame: the drawings that cross the edges of each are drawn once more for it.
constexpr std::size_t MOST_RECTS = 8;
/// Where the damage covers this share of the target, the whole is drawn, which needs no scissor and fewer calls.
constexpr double WHOLE_SHARE = 0.6;
/// Two rectangles are drawn as one when that adds no more than this many pixels to drawing them apart, about what the
/// draw calls of one more rectangle cost.
constexpr double CHEAP_WASTE = 128 * 128;

double areaOf(const Rect& rect) {
    return rect.width * rect.height;
}

/// Out to whole pixels.
Rect pixelsOf(const Rect& rect) {
    const double left = std::floor(rect.x);
    const double top = std::floor(rect.y);
    return {left, top, std::ceil(rect.right()) - left, std::ceil(rect.bottom()) - top};
}

double wasteOf(const Rect& a, const Rect& b) {
    return areaOf(a.united(b)) - areaOf(a) - areaOf(b) + areaOf(a.intersection(b));
}

/// Rectangles that overlap are always drawn as one, so that no pixel is drawn twice in a frame.
double costOf(const Rect& a, const Rect& b) {
    return a.intersects(b) ? 0 : wasteOf(a, b);
}

/// What of `rect` lies outside `hole`, in up to four rectangles.
std::vector<Rect> partsOutside(const Rect& rect, const Rect& hole) {
    const Rect cut = rect.intersection(hole);
    if (cut.isEmpty()) return {rect};
    std::vector<Rect> parts{Rect{rect.x, rect.y, rect.width, cut.y - rect.y},
                            Rect{rect.x, cut.bottom(), rect.width, rect.bottom() - cut.bottom()},
                            Rect{rect.x, cut.y, cut.x - rect.x, cut.height},
                            Rect{cut.right(), cut.y, rect.right() - cut.right(), cut.height}};
    std::erase_if(parts, [](const Rect& part) { return part.isEmpty(); });
    return parts;
}

} // namespace

std::vector<Rect> Damage::compare(const Scene& scene) {
    std::vector<Rect> damaged;
    _now.clear();
    _now.reserve(scene.drawings().size());
    _isStillShown.assign(_last.size(), false);
    int order = 0;
    int latestOrder = -1;
    // A turned drawing damages only its bands.
    const auto damage = [&damaged](const Rect& pixels, const std::vector<Rect>& bands) {
        if (bands.empty()) {
            damaged.push_back(pixels);
        } else {
            damaged.insert(damaged.end(), bands.begin(), bands.end());
        }
    };
    for (const Scene::Drawing& drawing : scene.drawings()) {
        const Key key{drawing.object, drawing.run};
        const Rect pixels = pixelsOf(drawing.extent);
        const std::optional<std::size_t> found = _lastIndexes.find(key);
        if (!found || _isStillShown[*found]) {
            damage(pixels, drawing.bands);
        } else {
            _isStillShown[*found] = true;
            const Shown& before = _last[*found];
            const bool isCutElsewhere = before.scissor != drawing.material.scissor;
            const bool isTurned = !before.bands.empty() || !drawing.bands.empty();
            if (before.fingerprint != drawing.fingerprint || before.order < latestOrder ||
                (isCutElsewhere && isTurned)) {
                damage(pixels, drawing.bands);
                damage(before.pixels, before.bands);
            } else if (isCutElsewhere) {
                // The same quads, cut off elsewhere: where both frames show them, they look alike.
                for (const Rect& hidden : partsOutside(before.pixels, pixels)) damaged.push_back(hidden);
                for (const Rect& uncovered : partsOutside(pixels, before.pixels)) damaged.push_back(uncovered);
            }
            latestOrder = std::max(latestOrder, before.order);
        }
        _now.push_back({key, drawing.fingerprint, drawing.material.scissor, pixels, drawing.bands, order++});
    }
    for (std::size_t index = 0; index < _last.size(); ++index) {
        if (!_isStillShown[index]) damage(_last[index].pixels, _last[index].bands);
    }
    std::swap(_last, _now);
    _lastIndexes.clear(_last.size());
    for (std::size_t index = 0; index < _last.size(); ++index) _lastIndexes.add(_last[index].key, index);
    return merged(std::move(damaged), scene.target());
}

std::vector<Rect> Damage::merged(std::vector<Rect> rects, Size target) {
    const Rect whole = Rect::ofSize(target);
    std::vector<Rect> kept;
    for (const Rect& rect : rects) {
        const Rect inside = pixelsOf(rect).intersection(whole);
        if (inside.isEmpty()) continue;
        auto cheap =
            std::ranges::find_if(kept, [&](const Rect& other) { return costOf(other, inside) <= CHEAP_WASTE; });
        if (cheap == kept.end()) {
            kept.push_back(inside);
        } else {
            *cheap = cheap->united(inside);
        }
    }
    // A rectangle that has grown may now reach others, and too many passes cost more than a few wasted pixels.
    for (bool merging = true; merging && kept.size() > 1;) {
        merging = false;
        std::size_t bestA = 0;
        std::size_t bestB = 1;
        double bestWaste = costOf(kept[0], kept[1]);
        for (std::size_t a = 0; a < kept.size(); ++a) {
            for (std::size_t b = a + 1; b < kept.size(); ++b) {
                const double waste = costOf(kept[a], kept[b]);
                if (waste < bestWaste) std::tie(bestA, bestB, bestWaste) = std::tuple(a, b, waste);
            }
        }
        if (bestWaste <= CHEAP_WASTE || kept.size() > MOST_RECTS) {
            kept[bestA] = kept[bestA].united(kept[bestB]);
            kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(bestB));
            merging = true;
        }
    }
    double covered = 0;
    for (const Rect& rect : kept) covered += areaOf(rect);
    if (covered >= WHOLE_SHARE * areaOf(whole)) return {whole};
    return kept;
}

} // namespace fennimar
