/*
 * Keeps one picture per object on shared sheets from frame to frame. `beginFrame` drops what went
 * unused and clears the marks, which `current`, `renew` and `keep` set again during the frame. New
 * content waits on its sheet through `drawOnSheet` until `drawChanged` draws it.
 */
#include "platform/render/SharedPages.h"

#include <utility>

#include "platform/display/DisplayObject.h"
#include "platform/render/Gpu.h"

namespace fennimar {

Rect SharedPages::Picture::partOfPage() const {
    if (!sheet) return {0, 0, 1, 1};
    const Size side = sheet->page->size();
    // On a sheet 512 wide, a place at x 128 and 64 wide gives 0.25 and 0.125.
    return {place.x / side.width, place.y / side.height, place.width / side.width, place.height / side.height};
}

void SharedPages::beginFrame() {
    for (auto entry = _pictures.begin(); entry != _pictures.end();) {
        if (entry->second.used && entry->second.object) {
            entry->second.used = false;
            ++entry;
        } else {
            give(entry->second);
            entry = _pictures.erase(entry);
        }
    }
    // Comes after the slots are given back: a sheet with no place taken has no picture pointing to
    // it any more.
    std::erase_if(_sheets, [](const auto& sheet) { return sheet->places.isEmpty(); });
}

SharedPages::Picture* SharedPages::current(const DisplayObject& object, const Key& key) {
    const auto found = _pictures.find(&object);
    // The map is keyed by address, which a new object may have taken over from a dead one; the
    // weak reference then rejects the old picture.
    if (found == _pictures.end() || !found->second.object || found->second.key != key) return nullptr;
    found->second.used = true;
    return &found->second;
}

SharedPages::Picture& SharedPages::renew(DisplayObject& object, const Key& key, std::optional<Size> slot) {
    const auto [sheet, place] =
        slot ? placeOnSheets(_sheets, {slot->width + _gap, slot->height + _gap}, _side) : std::pair<Sheet*, Rect>{};
    Picture& picture = _pictures[&object];
    give(picture);
    picture = {.object = &object, .key = key, .sheet = sheet, .slot = place};
    return picture;
}

void SharedPages::keep(const DisplayObject& object) {
    if (const auto found = _pictures.find(&object); found != _pictures.end()) found->second.used = true;
}

void SharedPages::forget(const DisplayObject& object) {
    if (const auto found = _pictures.find(&object); found != _pictures.end()) {
        give(found->second);
        _pictures.erase(found);
    }
}

void SharedPages::give(Picture& picture) {
    if (!picture.sheet) return;
    picture.sheet->places.give(picture.slot);
    // Makes giving twice harmless; otherwise the same slot would be free twice and go to two
    // pictures.
    picture.sheet = nullptr;
}

void SharedPages::drawOnSheet(const Picture& picture, Scene shown) {
    picture.sheet->changes.push_back(std::move(shown));
    picture.sheet->slots.push_back(picture.slot);
}

void SharedPages::drawChanged(Gpu& gpu, const std::function<void(Sheet&)>& after) {
    for (const auto& sheet : _sheets) {
        if (sheet->changes.empty()) continue;
        // `slots` and `changes` pair up by index, so both are emptied here, but the scenes only
        // after the list has been made from them.
        gpu.drawInto(*sheet->page, listOf(sheet->page->size(), std::exchange(sheet->slots, {}), sheet->changes));
        sheet->changes.clear();
        if (after) after(*sheet);
    }
}

} // namespace fennimar
