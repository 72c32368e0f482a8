#include "platform/render/PaintCache.h"

#include "platform/display/DisplayObject.h"

namespace fennimar {

bool PaintCache::Placement::operator==(const Placement& other) const {
    const auto sameEffects = [&] {
        return effects == other.effects || (effects && other.effects && *effects == *other.effects);
    };
    return toTarget == other.toTarget && alpha == other.alpha && clip == other.clip && sameEffects();
}

void PaintCache::beginFrame(Scene& scene) {
    _scene = &scene;
    _entries.clear();
}

bool PaintCache::reuse(const DisplayObject& object, const Placement& placement) {
    if (!_last) return false;
    const auto found = _lastIndexes.find(&object);
    if (found == _lastIndexes.end()) return false;
    const std::size_t first = found->second;
    const Entry& kept = _lastEntries[first];
    if (kept.revision != object.revision() || !(kept.placement == placement)) return false;

    const std::size_t drawings = _scene->drawings().size();
    const std::size_t entries = _entries.size();
    _scene->append(*_last, kept.firstDrawing, kept.endDrawing);
    // The objects within it are kept too, so that when one of them changes, the others are still reused.
    for (std::size_t index = first; index < kept.endEntry; ++index) {
        Entry entry = _lastEntries[index];
        entry.firstDrawing = entry.firstDrawing - kept.firstDrawing + drawings;
        entry.endDrawing = entry.endDrawing - kept.firstDrawing + drawings;
        entry.endEntry = entry.endEntry - first + entries;
        _entries.push_back(std::move(entry));
    }
    return true;
}

std::size_t PaintCache::begin() {
    _entries.push_back({.firstDrawing = _scene->drawings().size()});
    return _entries.size() - 1;
}

void PaintCache::end(std::size_t entry, const DisplayObject& object, Placement placement, bool mayReuse) {
    Entry& ended = _entries[entry];
    ended.object = &object;
    ended.revision = object.revision();
    ended.placement = std::move(placement);
    ended.endDrawing = _scene->drawings().size();
    ended.endEntry = _entries.size();
    ended.mayReuse = mayReuse;
}

void PaintCache::endFrame(Scene scene) {
    _scene = nullptr;
    _last = std::move(scene);
    std::swap(_lastEntries, _entries);
    _entries.clear();
    _lastIndexes.clear();
    for (std::size_t index = 0; index < _lastEntries.size(); ++index) {
        if (_lastEntries[index].mayReuse) _lastIndexes.emplace(_lastEntries[index].object, index);
    }
}

void PaintCache::forget() {
    _last.reset();
    _lastEntries.clear();
    _lastIndexes.clear();
}

} // namespace fennimar
