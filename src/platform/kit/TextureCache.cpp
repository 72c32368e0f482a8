/*
 * Pictures in use are never dropped: an address stands in the unused list, and its pixels in the
 * running sum, exactly while its count is 0. Releasing the last user puts it at the back, and
 * pictures then go from the front until both limits hold.
 */
#include "platform/kit/TextureCache.h"

#include "platform/display/Texture.h"
#include "platform/display/TexturePage.h"

namespace fennimar {

namespace {

double pixelsOf(const Texture* texture) {
    // A texture counts with its whole page, even if it shows only a part of it.
    const TexturePage* page = texture ? texture->page() : nullptr;
    return page ? page->size().width * page->size().height : 0;
}

} // namespace

Ref<Texture> TextureCache::retain(const std::string& address) {
    const auto entry = _entries.find(address);
    if (entry == _entries.end()) return nullptr;
    if (entry->second.users++ == 0) {
        _unused.remove(address);
        _unusedPixels -= pixelsOf(entry->second.texture);
    }
    return entry->second.texture;
}

Ref<Texture> TextureCache::add(const std::string& address, Ref<Texture> texture) {
    const auto [entry, isNew] = _entries.try_emplace(address, Entry{std::move(texture), 1});
    return isNew ? entry->second.texture : retain(address);
}

void TextureCache::release(const std::string& address) {
    const auto entry = _entries.find(address);
    if (entry == _entries.end() || entry->second.users == 0) return;
    if (--entry->second.users > 0) return;
    _unused.push_back(address);
    _unusedPixels += pixelsOf(entry->second.texture);
    // With a limit of 2 and a, b unused, releasing c drops a. A picture that alone exceeds the
    // pixel limit goes too, after all the older ones.
    while (!_unused.empty() && (_unused.size() > _maxUnused || _unusedPixels > _maxUnusedPixels)) {
        const auto oldest = _entries.find(_unused.front());
        _unusedPixels -= pixelsOf(oldest->second.texture);
        _entries.erase(oldest);
        _unused.pop_front();
    }
}

} // namespace fennimar
