#pragma once

#include <limits>
#include <list>
#include <map>
#include <string>

#include "platform/core/Object.h"

namespace fennimar {

class Texture;

/// Loaded pictures by address, with a count of their users. Of those that nobody uses, the latest few are kept, as
/// many as `maxUnused` and together no more than `maxUnusedPixels`: a picture that nobody shows still holds its pixels.
class TextureCache : public Object {
public:
    explicit TextureCache(std::size_t maxUnused, double maxUnusedPixels = std::numeric_limits<double>::infinity())
        : _maxUnused(maxUnused), _maxUnusedPixels(maxUnusedPixels) {}

    bool has(const std::string& address) const { return _entries.contains(address); }
    /// Counts one more user; null when the picture is not here.
    Ref<Texture> retain(const std::string& address);
    /// As `retain`, entering `texture` first unless another user has been quicker.
    Ref<Texture> add(const std::string& address, Ref<Texture> texture);
    void release(const std::string& address);

private:
    struct Entry {
        Ref<Texture> texture;
        int users = 0;
    };

    std::size_t _maxUnused;
    double _maxUnusedPixels;
    double _unusedPixels = 0;
    std::map<std::string, Entry> _entries;
    /// Longest unused first.
    std::list<std::string> _unused;
};

} // namespace fennimar
