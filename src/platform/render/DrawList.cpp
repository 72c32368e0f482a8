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

bool suits(const Material& batch, const Material& wanted, const Rect& extent) {
    if (batch.blends != wanted.blends || batch.effects != wanted.effects || batch.scissor != wanted.scissor)
        return false;
    if (!wanted.page) return !batch.page || !isLarge(extent);
    return batch.page == wanted.page && batch.sampling == wanted.sampling;
}

} // namespace

void DrawList::add(Material material, std::span<const Vertex> vertices, const Rect& extent, bool isOpaque) {
    if (isOpaque && extent.contains(_area)) {
        _batches.clear();
        _coversArea = true;
    }

    Batch* batch = findBatch(material, extent);
    if (!batch) batch = &_batches.emplace_back(Batch{.material = std::move(material), .extent = extent});
    batch->vertices.insert(batch->vertices.end(), vertices.begin(), vertices.end());
    batch->extent = batch->extent.united(extent);
    if (batch->pieces.size() < PIECES_KEPT) {
        batch->pieces.push_back(extent);
    } else {
        batch->pieces.back() = batch->pieces.back().united(extent);
    }
}

DrawList::Batch* DrawList::findBatch(const Material& material, const Rect& extent) {
    int searched = 0;
    for (auto batch = _batches.rbegin(); batch != _batches.rend() && searched++ < BATCHES_SEARCHED; ++batch) {
        if (suits(batch->material, material, extent)) return &*batch;
        if (overlaps(*batch, extent)) break;
    }
    return nullptr;
}

} // namespace fennimar
