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

Snapshots::Snapshots(Gpu& gpu) : _gpu(gpu), _pages(SHEET_SIDE, GAP) {}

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

    const SharedPages::Key key{object.revision(), area, scale};
    SharedPages::Picture* snapshot = _pages.current(object, key);
    if (!snapshot) {
        snapshot = &_pages.renew(object, key, pixels);
        if (!snapshot->sheet) {
            _pages.forget(object);
            return std::nullopt;
        }
        snapshot->area = area;
        snapshot->place = {snapshot->slot.x, snapshot->slot.y, pixels.width, pixels.height};
        // A picture still on its way shows nothing yet, and takes no place nor pass until it does.
        if (!render(*snapshot, object, glows)) _pages.give(*snapshot);
    }
    if (!snapshot->sheet) return std::nullopt;
    return Patch{area, snapshot->sheet->page.get(), snapshot->partOfPage()};
}

bool Snapshots::render(SharedPages::Picture& snapshot, DisplayObject& object, Glows& glows) {
    const TexturePage& page = *snapshot.sheet->page;
    const Rect& area = snapshot.area;
    const Rect& place = snapshot.place;
    const Point scale = snapshot.key.scale;
    Scene shown(page.size());
    const Matrix toPage{scale.x, 0, 0, scale.y, place.x - area.x * scale.x, place.y - area.y * scale.y};
    ScenePainter(shown, glows).paintMasked(object, toPage, place);
    if (shown.drawings().empty()) return false;
    _pages.drawOnSheet(snapshot, std::move(shown));
    return true;
}

void Snapshots::drawChanged() {
    _pages.drawChanged(_gpu);
}

} // namespace fennimar
