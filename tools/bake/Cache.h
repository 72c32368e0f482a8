#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "tools/bake/Picture.h"

namespace fennimar::bake {

/// Keeps drawn bitmaps under a digest of all that went into them, so that only what changed is drawn again.
/// Any number of threads, presets and checkouts may use one folder at once.
class Cache {
public:
    explicit Cache(std::filesystem::path folder);

    /// The user's cache folder for baking.
    static std::filesystem::path usualFolder();

    /// The PNG file of `recipe`, which `draw` makes if there is none yet.
    std::filesystem::path file(std::string_view recipe, const std::function<Bitmap()>& draw) const;
    std::filesystem::path file(const Picture& picture, int scale) const;

    /// Removes what has not been asked for in weeks.
    void prune() const;

private:
    std::filesystem::path _folder;
};

} // namespace fennimar::bake
