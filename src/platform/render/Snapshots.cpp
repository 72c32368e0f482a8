#include "platform/render/Snapshots.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Numbers.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/TexturePage.h"
#include "platform/render/Gpu.h"
#include "platform/render/ScenePainter.h"

namespace fennimar {

namespace {

/// A page holds nine avatars and nine flags of a phone's table.
constexpr double SHEET_SIDE = 512;
/// Between two places, so that smoothing never reaches into the next.
constexpr double GAP = 2;

} // namespace

void Snapshots::beginFrame() {
    for (auto entry = _snapshots.begin(); entry != _snapshots.end();) {
        if (entry->second.used && entry->second.object) {
            entry->second.used = false;
            ++entry;
        } else {
            give(entry->second);
            entry = _snapshots.erase(entry);
        }
    }
    std::erase_if(_sheets, [](const auto& sheet) { return sheet->places.isEmpty(); });
}

std::optional<Patch> Snapshots::of(DisplayObject& object, Point scale, Glows& glows) {
    Rect area = object.localBounds();
    if (const DisplayObject* mask = object.mask()) area = area.intersection(mask->boundsIn(object));
    if (area.isEmpty() || !(scale.x > 0) || !(scale.y > 0)) return std::nullopt;
    // On whole pixels, so that the picture is snapped as the object itself would be.
    area.x = std::floor(area.x * scale.x) / scale.x;
    area.y = std::floor(area.y * scale.y) / scale.y;
    const Size pixels{std::ceil(area.width * scale.x), std::ceil(area.height * scale.y)};
    area.width = pixels.width / scale.x;
    area.height = pixels.height / scale.y;

    Snapshot& snapshot = _snapshots[&object];
    if (!snapshot.object || snapshot.revision != object.revision() || snapshot.area != area ||
        snapshot.scale != scale) {
        // A new place for new pixels, so that the drawing changes and its old place is drawn again wherever it shows.
        const auto [sheet, slot] = take(pixels);
        give(snapshot);
        if (!sheet) {
            _snapshots.erase(&object);
            return std::nullopt;
        }
        snapshot = {.object = &object,
                    .revision = object.revision(),
                    .area = area,
                    .scale = scale,
                    .sheet = sheet,
                    .slot = slot,
                    .place = {slot.x, slot.y, pixels.width, pixels.height}};
        // A picture still on its way shows nothing yet, and takes no place nor pass until it does.
        if (!render(snapshot, object, glows)) give(snapshot);
    }
    snapshot.used = true;
    if (!snapshot.sheet) return std::nullopt;
    const Size side = snapshot.sheet->page->size();
    const Rect& place = snapshot.place;
    return Patch{area,
                 snapshot.sheet->page.get(),
                 {place.x / side.width, place.y / side.height, place.width / side.width, place.height / side.height}};
}

void Snapshots::keep(const DisplayObject& object) {
    if (const auto found = _snapshots.find(&object); found != _snapshots.end()) found->second.used = true;
}

bool Snapshots::render(Snapshot& snapshot, DisplayObject& object, Glows& glows) {
    TexturePage& page = *snapshot.sheet->page;
    const Rect& area = snapshot.area;
    const Rect& place = snapshot.place;
    Scene shown(page.size());
    const Matrix toPage{snapshot.scale.x,
                        0,
                        0,
                        snapshot.scale.y,
                        place.x - area.x * snapshot.scale.x,
                        place.y - area.y * snapshot.scale.y};
    ScenePainter(shown, glows).paintMasked(object, toPage, place);
    if (shown.drawings().empty()) return false;
    snapshot.sheet->changes.push_back(std::move(shown));
    snapshot.sheet->slots.push_back(snapshot.slot);
    return true;
}

void Snapshots::drawChanged() {
    for (const auto& sheet : _sheets) {
        if (sheet->changes.empty()) continue;
        _gpu.drawInto(*sheet->page, listOf(sheet->page->size(), std::exchange(sheet->slots, {}), sheet->changes));
        sheet->changes.clear();
    }
}

std::pair<Snapshots::Sheet*, Rect> Snapshots::take(Size pixels) {
    return placeOnSheets(_sheets, {pixels.width + GAP, pixels.height + GAP}, SHEET_SIDE);
}

void Snapshots::give(Snapshot& snapshot) {
    if (!snapshot.sheet) return;
    snapshot.sheet->places.give(snapshot.slot);
    snapshot.sheet = nullptr;
}

} // namespace fennimar
