#include "platform/render/Damage.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "platform/render/Scene.h"

namespace fennimar {

namespace {

/// Where the damage covers this share of the target, the whole is drawn, which needs no scissor and fewer calls.
constexpr double WHOLE_SHARE = 0.6;
/// Two rectangles are drawn as one when that adds no more than this share of the target to drawing them apart, about
/// what the draw calls of one more rectangle cost: 130 × 130 pixels of a phone's 1920 × 1080. The calls hold up the
/// thread that gives them, while the pixels are shared out among the software renderer's threads, each of which the
/// processors pay for, so a frame is over soonest at a larger share and costs the processors least at a smaller one.
/// The screen's layout is the same at every size, and so are the rectangles; a figure in pixels drew a small window's
/// damage nearly all as one. A frame's calls are bounded apart from this (`Renderer`).
constexpr double CHEAP_SHARE = 130.0 * 130 / (1920 * 1080);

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

std::vector<Rect> Damage::merged(std::vector<Rect> rects, Size target, std::size_t most) {
    const Rect whole = Rect::ofSize(target);
    const double cheapWaste = CHEAP_SHARE * areaOf(whole);
    std::vector<Rect> kept;
    for (const Rect& rect : rects) {
        const Rect inside = pixelsOf(rect).intersection(whole);
        if (inside.isEmpty() || std::ranges::any_of(kept, [&](const Rect& other) { return other.contains(inside); }))
            continue;
        kept.push_back(inside);
    }
    // The cheapest two first, so that what changed is held closely: too many passes cost more than a few wasted
    // pixels, and two that overlap always merge. The costs between the rest stay as they were.
    const std::size_t count = kept.size();
    std::vector<double> costs(count * count, 0);
    const auto costAt = [&](std::size_t a, std::size_t b) -> double& {
        return costs[std::min(a, b) * count + std::max(a, b)];
    };
    for (std::size_t a = 0; a < count; ++a) {
        for (std::size_t b = a + 1; b < count; ++b) costAt(a, b) = costOf(kept[a], kept[b]);
    }
    std::vector<bool> isGone(count, false);
    for (std::size_t left = count; left > 1; --left) {
        std::size_t bestA = 0;
        std::size_t bestB = 0;
        double bestWaste = std::numeric_limits<double>::infinity();
        for (std::size_t a = 0; a < count; ++a) {
            if (isGone[a]) continue;
            for (std::size_t b = a + 1; b < count; ++b) {
                if (!isGone[b] && costAt(a, b) < bestWaste)
                    std::tie(bestA, bestB, bestWaste) = std::tuple(a, b, costAt(a, b));
            }
        }
        if (bestWaste > cheapWaste && left <= most) break;
        kept[bestA] = kept[bestA].united(kept[bestB]);
        isGone[bestB] = true;
        for (std::size_t other = 0; other < count; ++other) {
            if (!isGone[other] && other != bestA) costAt(bestA, other) = costOf(kept[bestA], kept[other]);
        }
    }
    std::vector<Rect> left;
    double covered = 0;
    for (std::size_t index = 0; index < count; ++index) {
        if (isGone[index]) continue;
        left.push_back(kept[index]);
        covered += areaOf(kept[index]);
    }
    if (covered >= WHOLE_SHARE * areaOf(whole)) return {whole};
    return left;
}

} // namespace fennimar
