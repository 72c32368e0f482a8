#include "platform/render/DrawList.h"

#include <algorithm>

namespace fennimar {

namespace {

/// From this many pixels on, the cheapest shader and blending are worth a draw call of their own.
constexpr double LARGE_AREA = 200 * 200;
/// These two bound the search for a batch, so that its cost does not grow with the scene.
constexpr int BATCHES_SEARCHED = 48;
constexpr std::size_t PIECES_KEPT = 96;

bool isLarge(const Rect& extent) {
    return extent.width * extent.height >= LARGE_AREA;
}

bool overlaps(const DrawList::Batch& batch, const Rect& extent) {
    return batch.extent.intersects(extent) &&
           std::ranges::any_of(batch.pieces, [&](const Rect& piece) { return piece.intersects(extent); });
}

/// Whether any corner of the quad lies beyond the target, or behind the eye.
bool reachesBeyond(const Vertex* quad, Size target) {
    for (const Vertex* corner = quad; corner != quad + 4; ++corner) {
        if (!(corner->w > 0)) return true;
        const double x = corner->x / corner->w;
        const double y = corner->y / corner->w;
        if (x < 0 || y < 0 || x > target.width || y > target.height) return true;
    }
    return false;
}

bool suits(const Material& batch, const Material& wanted, const Rect& extent) {
    if (batch.blends != wanted.blends || batch.effects != wanted.effects || batch.scissor != wanted.scissor)
        return false;
    if (!wanted.page) return !batch.page || !isLarge(extent);
    return batch.page == wanted.page && batch.sampling == wanted.sampling;
}

} // namespace

std::array<Vertex, 4> quadOver(const Rect& target, const Rect& source) {
    constexpr Bitmap::Pixel WHITE{255, 255, 255, 255};
    const auto corner = [&](double across, double down) {
        const auto narrow = [](double value) { return static_cast<float>(value); };
        return Vertex{narrow(target.x + across * target.width),
                      narrow(target.y + down * target.height),
                      1,
                      narrow(source.x + across * source.width),
                      narrow(source.y + down * source.height),
                      0,
                      1,
                      WHITE};
    };
    return {corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)};
}

std::array<Vertex, 4> wholePageQuad(Size target) {
    return quadOver(Rect::ofSize(target), {0, 0, 1, 1});
}

DrawList::DrawList(Size target, std::vector<Rect> areas)
    : _target(target), _areas(std::move(areas)), _starts(_areas.size()) {}

void DrawList::add(Material material, std::span<const Vertex> vertices, const Rect& extent, bool isOpaque) {
    for (std::size_t index = 0; index < _areas.size(); ++index) {
        AreaStart& start = _starts[index];
        if (start.isBegun || !_areas[index].intersects(extent)) continue;
        start.isBegun = true;
        start.isCovered = isOpaque && extent.contains(_areas[index]);
    }

    // Runs in the order given, so that of two quads that overlap, the later stays on top.
    std::size_t first = 0;
    while (first + 3 < vertices.size()) {
        const bool isBeyond = reachesBeyond(&vertices[first], _target);
        std::size_t end = first + 4;
        while (end + 3 < vertices.size() && reachesBeyond(&vertices[end], _target) == isBeyond) end += 4;
        addRun(material, vertices.subspan(first, end - first), extent, isBeyond);
        first = end;
    }
}

void DrawList::addRun(const Material& material, std::span<const Vertex> vertices, const Rect& extent,
                      bool reachesBeyond) {
    Batch* batch = findBatch(material, extent, reachesBeyond);
    if (!batch) {
        const auto at = _batches.begin() + static_cast<std::ptrdiff_t>(_firstFree);
        batch = &*_batches.insert(at, Batch{.material = material, .extent = extent, .reachesBeyond = reachesBeyond});
    }
    batch->vertices.insert(batch->vertices.end(), vertices.begin(), vertices.end());
    batch->extent = batch->extent.united(extent);
    if (batch->pieces.size() < PIECES_KEPT) {
        batch->pieces.push_back(extent);
    } else {
        batch->pieces.back() = batch->pieces.back().united(extent);
    }
}

std::vector<Rect> DrawList::uncoveredAreas() const {
    std::vector<Rect> uncovered;
    for (std::size_t index = 0; index < _areas.size(); ++index) {
        if (!_starts[index].isCovered) uncovered.push_back(_areas[index]);
    }
    return uncovered;
}

// The quads go into the earliest batch that suits them and that nothing drawn after it overlaps, and where none
// suits, into a new batch just after the last that they overlap. So things that do not overlap, such as the seats of a
// table, are drawn layer by layer: all frames, then all names, and so on.
DrawList::Batch* DrawList::findBatch(const Material& material, const Rect& extent, bool reachesBeyond) {
    Batch* found = nullptr;
    _firstFree = _batches.size();
    int searched = 0;
    for (auto batch = _batches.rbegin(); batch != _batches.rend(); ++batch) {
        if (searched++ >= BATCHES_SEARCHED) return found;
        if (batch->reachesBeyond == reachesBeyond && suits(batch->material, material, extent)) found = &*batch;
        if (overlaps(*batch, extent)) return found;
        _firstFree = static_cast<std::size_t>(_batches.rend() - batch) - 1;
    }
    return found;
}

} // namespace fennimar
