#include "platform/render/Damage.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Scene.h"

namespace fennimar {

namespace {

/// No more rectangles than this in a frame before they are cut apart: the drawings that cross the edge of each are
/// drawn once more for it, scissored.
constexpr std::size_t MOST_RECTS = 8;
/// Where the damage covers this share of the target, the whole is drawn, which needs no scissor and fewer calls.
constexpr double WHOLE_SHARE = 0.6;
/// Two rectangles are drawn as one when that adds no more than this many pixels to drawing them apart.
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

/// What of `rect` lies outside `other`, in up to four rectangles.
std::vector<Rect> outside(const Rect& rect, const Rect& other) {
    const Rect common = rect.intersection(other);
    if (common.isEmpty()) return {rect};
    std::vector<Rect> pieces;
    const auto keep = [&pieces](const Rect& piece) {
        if (!piece.isEmpty()) pieces.push_back(piece);
    };
    keep({rect.x, rect.y, rect.width, common.y - rect.y});
    keep({rect.x, common.bottom(), rect.width, rect.bottom() - common.bottom()});
    keep({rect.x, common.y, common.x - rect.x, common.height});
    keep({common.right(), common.y, rect.right() - common.right(), common.height});
    return pieces;
}

/// The same pixels in rectangles that do not overlap, so that none is drawn twice.
std::vector<Rect> apart(const std::vector<Rect>& rects) {
    std::vector<Rect> kept;
    for (const Rect& rect : rects) {
        std::vector<Rect> pieces{rect};
        for (const Rect& other : kept) {
            std::vector<Rect> left;
            for (const Rect& piece : pieces) {
                const std::vector<Rect> cut = outside(piece, other);
                left.insert(left.end(), cut.begin(), cut.end());
            }
            pieces = std::move(left);
        }
        kept.insert(kept.end(), pieces.begin(), pieces.end());
    }
    return kept;
}

} // namespace

std::vector<Rect> Damage::compare(const Scene& scene) {
    std::vector<Rect> damaged;
    std::unordered_map<Key, Shown, KeyHash> now;
    now.reserve(scene.drawings().size());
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
        const auto found = _last.find(key);
        if (found == _last.end()) {
            damage(pixels, drawing.bands);
        } else {
            const Shown& before = found->second;
            if (before.fingerprint != drawing.fingerprint || before.order < latestOrder) {
                damage(pixels, drawing.bands);
                damage(before.pixels, before.bands);
            }
            latestOrder = std::max(latestOrder, before.order);
            found->second.isStill = true;
        }
        now[key] = {drawing.fingerprint, pixels, drawing.bands, order++};
    }
    for (const auto& [key, shown] : _last) {
        if (!shown.isStill) damage(shown.pixels, shown.bands);
    }
    _last = std::move(now);
    return merged(std::move(damaged), scene.target());
}

std::vector<Rect> Damage::merged(std::vector<Rect> rects, Size target) {
    const Rect whole = Rect::ofSize(target);
    std::vector<Rect> kept;
    for (const Rect& rect : rects) {
        const Rect inside = pixelsOf(rect).intersection(whole);
        if (inside.isEmpty()) continue;
        auto cheap =
            std::ranges::find_if(kept, [&](const Rect& other) { return wasteOf(other, inside) <= CHEAP_WASTE; });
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
        double bestWaste = wasteOf(kept[0], kept[1]);
        for (std::size_t a = 0; a < kept.size(); ++a) {
            for (std::size_t b = a + 1; b < kept.size(); ++b) {
                const double waste = wasteOf(kept[a], kept[b]);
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
    return apart(kept);
}

} // namespace fennimar
