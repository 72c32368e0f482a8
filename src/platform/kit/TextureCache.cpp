#include "platform/kit/TextureCache.h"

namespace fennimar {

Ref<Texture> TextureCache::retain(const std::string& address) {
    const auto entry = _entries.find(address);
    if (entry == _entries.end()) return nullptr;
    if (entry->second.users++ == 0) _unused.remove(address);
    return entry->second.texture;
}

Ref<Texture> TextureCache::add(const std::string& address, Ref<Texture> texture) {
    _entries.try_emplace(address, Entry{std::move(texture)});
    return retain(address);
}

void TextureCache::release(const std::string& address) {
    const auto entry = _entries.find(address);
    if (entry == _entries.end() || entry->second.users == 0) return;
    if (--entry->second.users > 0) return;
    _unused.push_back(address);
    if (_unused.size() > _maxUnused) {
        _entries.erase(_unused.front());
        _unused.pop_front();
    }
}

} // namespace fennimar
