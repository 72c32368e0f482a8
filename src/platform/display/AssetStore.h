#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Texture.h"

namespace fennimar {

class Json;

/// Loads folders of texture atlases and bitmap fonts, and serves the pictures by name. Fonts go into the font registry.
///
/// The application cannot run without its assets, so a folder or file that cannot be read throws `std::runtime_error`.
class AssetStore : public Object {
public:
    /// Folders are relative to `root`. A picture of n pixels measures n ÷ `scale` units.
    AssetStore(std::filesystem::path root, double scale);

    /// For the folders queued from now on.
    void setUseMipMaps(bool use) { _useMipMaps = use; }
    void enqueue(const std::filesystem::path& folder);
    /// `onProgress` gets the fraction done in later frames, and exactly 1 once, at the end.
    void loadQueue(Callback<double> onProgress);

    /// For a name that no atlas holds, reports it as missing and gives a blank texture.
    Ref<Texture> getTexture(std::string_view name) const;
    bool hasTexture(std::string_view name) const { return _textures.contains(name); }

private:
    struct Queued {
        std::filesystem::path descriptor;
        bool useMipMaps = false;
    };

    void load(const Queued& asset, Callback<> onLoaded);
    void addAtlas(const Json& descriptor, const std::shared_ptr<TexturePage>& page);

    std::filesystem::path _root;
    double _scale;
    bool _useMipMaps = false;
    std::vector<Queued> _queue;
    std::map<std::string, Ref<Texture>, std::less<>> _textures;
};

} // namespace fennimar
