/*
 * Finds a drawn PNG by a digest of its recipe, the librsvg version and REVISION, and draws it if
 * it is absent. A file's modification time records its last use, which prune() goes by.
 */
#include "tools/bake/Cache.h"

#include <glib.h>
#include <librsvg/rsvg.h>

#include "tools/bake/Rasteriser.h"
#include "tools/bake/Support.h"

namespace fennimar::bake {
namespace {

namespace fs = std::filesystem;

/// To be raised whenever the baker draws something else from the same recipe.
constexpr int REVISION = 1;
constexpr std::chrono::weeks LONGEST_UNUSED{2};

} // namespace

Cache::Cache(fs::path folder) : _folder(std::move(folder)) {
    fs::create_directories(_folder);
}

fs::path Cache::usualFolder() {
    return fs::path(g_get_user_cache_dir()) / "fennimar-bake";
}

fs::path Cache::file(std::string_view recipe, const std::function<Bitmap()>& draw) const {
    const std::string key = fmt::format("{} {} {}", REVISION, LIBRSVG_VERSION, recipe);
    const auto digest = own(g_compute_checksum_for_string(G_CHECKSUM_SHA1, key.data(), std::ssize(key)), g_free);
    auto file = _folder / fmt::format("{}.png", digest.get());

    std::error_code absent;
    // One call both marks the file as used and tells whether it exists.
    fs::last_write_time(file, fs::file_time_type::clock::now(), absent);
    if (absent) {
        // The draft has a random name of its own and is renamed when complete, so others who share
        // the folder never find a half-written PNG under the digest.
        const auto draft = _folder / own(g_uuid_string_random(), g_free).get();
        draw().save(draft);
        fs::rename(draft, file);
    }
    return file;
}

fs::path Cache::file(const Picture& picture, int scale) const {
    return file(fmt::format("{} {}", scale, picture.svg), [&] { return rasterise(picture, scale); });
}

void Cache::prune() const {
    const auto oldest = fs::file_time_type::clock::now() - LONGEST_UNUSED;
    for (const auto& entry : fs::directory_iterator(_folder)) {
        std::error_code gone;
        // Another process may remove the file first. The failed query then returns the earliest
        // time, which would pass for old without the check of `gone`.
        if (entry.path().extension() == ".png" && entry.last_write_time(gone) < oldest && !gone)
            fs::remove(entry, gone);
    }
}

} // namespace fennimar::bake
