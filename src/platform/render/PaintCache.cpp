/*
 * Records what each object painted as ranges of drawings, entries and snapshots in flat vectors,
 * and copies those ranges into the next frame while revision and placement stay the same.
 * `beginFrame` must come first and `endFrame` last, with `reuse`, or `begin` and `end` around an
 * object's painting, in between. `endFrame` then turns the frame's records into those that `reuse`
 * searches.
 */
#include "platform/render/PaintCache.h"

#include "platform/display/DisplayObject.h"

namespace fennimar {

bool PaintCache::Placement::operator==(const Placement& other) const {
    const auto sameEffects = [&] {
        // The same pointer, or two nulls, settles it; otherwise effects are compared by value, so
        // that equal ones built anew still match.
        return effects == other.effects || (effects && other.effects && *effects == *other.effects);
    };
    return toTarget == other.toTarget && alpha == other.alpha && clip == other.clip && mask == other.mask &&
           maskRevision == other.maskRevision && sameEffects();
}

void PaintCache::beginFrame(Scene& scene) {
    _scene = &scene;
    _entries.clear();
    _snapshots.clear();
}

bool PaintCache::reuse(const DisplayObject& object, const Placement& placement) {
    if (!_last) return false;
    // Only entries ended with `mayReuse` are in the index, though others may still be copied as
    // part of an object around them.
    const std::optional<std::size_t> found = _lastIndexes.find(&object);
    if (!found) return false;
    const std::size_t first = *found;
    const Entry& kept = _lastEntries[first];
    if (kept.revision != object.revision() || !(kept.placement == placement)) return false;

    // The sizes before anything is appended are where the copied ranges will start.
    const std::size_t drawings = _scene->drawings().size();
    const std::size_t entries = _entries.size();
    const std::size_t snapshots = _snapshots.size();
    // An object is painted once in a frame, so what it drew in the last moves into this one.
    _scene->take(*_last, kept.firstDrawing, kept.endDrawing);
    _snapshots.insert(_snapshots.end(), _lastSnapshots.begin() + static_cast<std::ptrdiff_t>(kept.firstSnapshot),
                      _lastSnapshots.begin() + static_cast<std::ptrdiff_t>(kept.endSnapshot));
    _reusedSnapshots = kept.endSnapshot - kept.firstSnapshot;
    // The objects within it are kept too, so that when one of them changes, the others are still reused.
    _entries.insert(_entries.end(), _lastEntries.begin() + static_cast<std::ptrdiff_t>(first),
                    _lastEntries.begin() + static_cast<std::ptrdiff_t>(kept.endEntry));
    // The copied ranges still count from their places in the last frame. Drawings 10 to 14 of an
    // object that began at 10, copied to where 3 drawings stand, become 3 to 7. Subtracting first
    // cannot go below zero, as nested ranges start no earlier than the object's own.
    for (auto entry = _entries.begin() + static_cast<std::ptrdiff_t>(entries); entry != _entries.end(); ++entry) {
        entry->firstDrawing = entry->firstDrawing - kept.firstDrawing + drawings;
        entry->endDrawing = entry->endDrawing - kept.firstDrawing + drawings;
        entry->endEntry = entry->endEntry - first + entries;
        entry->firstSnapshot = entry->firstSnapshot - kept.firstSnapshot + snapshots;
        entry->endSnapshot = entry->endSnapshot - kept.firstSnapshot + snapshots;
    }
    return true;
}

std::span<const DisplayObject* const> PaintCache::reusedSnapshots() const {
    // Counted back from the end of `_snapshots`, so this holds only until `addSnapshot` adds
    // another.
    return std::span(_snapshots).last(_reusedSnapshots);
}

std::size_t PaintCache::begin() {
    _entries.push_back({.firstDrawing = _scene->drawings().size(), .firstSnapshot = _snapshots.size()});
    // An index rather than a reference, since objects begun within this one may make the vector
    // move its storage.
    return _entries.size() - 1;
}

void PaintCache::end(std::size_t entry, const DisplayObject& object, Placement placement, bool mayReuse) {
    Entry& ended = _entries[entry];
    ended.object = &object;
    ended.revision = object.revision();
    ended.placement = std::move(placement);
    ended.endDrawing = _scene->drawings().size();
    // Whatever was added since `begin` lies within the object: if entry 2 ends when there are 5
    // entries, 3 and 4 are nested in it.
    ended.endEntry = _entries.size();
    ended.endSnapshot = _snapshots.size();
    ended.mayReuse = mayReuse;
}

void PaintCache::endFrame(Scene scene) {
    _scene = nullptr;
    // The recorded ranges index this scene's drawings, so it must hold what was painted since
    // `beginFrame`.
    _last = std::move(scene);
    std::swap(_lastEntries, _entries);
    std::swap(_lastSnapshots, _snapshots);
    _entries.clear();
    _snapshots.clear();
    _lastIndexes.clear(_lastEntries.size());
    // Indexed only now, when the entries have their final places.
    for (std::size_t index = 0; index < _lastEntries.size(); ++index) {
        if (_lastEntries[index].mayReuse) _lastIndexes.add(_lastEntries[index].object, index);
    }
}

void PaintCache::forget() {
    _last.reset();
    _lastEntries.clear();
    _lastIndexes.clear(0);
    _lastSnapshots.clear();
}

} // namespace fennimar
