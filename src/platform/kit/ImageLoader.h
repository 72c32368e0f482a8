#pragma once

#include <filesystem>

#include "platform/display/Image.h"
#include "platform/kit/SkinPart.h"
#include "platform/kit/TextureCache.h"

namespace fennimar {

enum class ScaleMode {
    /// All of the picture, in proportion and centred.
    FIT,
    /// In proportion, with what overflows cut off.
    COVER,
    STRETCH,
};

/// Shows a texture, or a picture that it loads. Loading begins at the next validation or frame, shown or not.
class ImageLoader : public Control {
public:
    /// One of the two follows each load, also one that the cache answers.
    static constexpr Event<> COMPLETE{"complete"};
    static constexpr Event<> IO_ERROR{"ioError"};

    explicit ImageLoader(std::string_view styleName = {});

    /// Each replaces whichever source there was. Null or an empty address leaves the loader empty.
    void setTexture(Ref<Texture> texture);
    void setAddress(const std::string& address) { setSource(address, false); }
    /// For the application's own pictures. An address from outside must never come this way.
    void setFile(const std::filesystem::path& path) { setSource(path.string(), true); }

    const std::string& address() const { return _source; }
    /// What it shows; null while loading.
    Texture* texture() const { return _texture; }

    void setTextureCache(Ref<TextureCache> cache) { _cache = std::move(cache); }
    /// A loaded picture of n pixels measures n ÷ `scale` units.
    void setTextureScale(double scale) { _textureScale = scale; }
    void setScaleMode(ScaleMode mode) { change(_scaleMode, mode, Invalid::LAYOUT); }
    /// With a grid the picture is stretched, whatever the scale mode.
    void setNineSliceGrid(const Rect& grid);
    /// Behind the picture, over the padding too.
    void setBackgroundSkin(Ref<DisplayObject> skin) { _background.set(std::move(skin)); }

    std::type_index styleTarget() const override { return typeid(ImageLoader); }

protected:
    void commit() override;
    Size measure() override;
    void layout() override;
    void onDispose() override;

private:
    void setSource(const std::string& source, bool isFile);
    void dropSource();
    void startLoading();
    void finishLoading(Ref<Texture> texture);

    Ref<Image> _image;
    SkinPart _background{*this};
    Ref<Texture> _texture;
    std::string _source;
    /// Guards the callbacks of the running load, and is disposed to abandon it.
    Ref<Object> _load;
    Ref<TextureCache> _cache;
    /// The cache that counts this loader as a user of `_source`.
    Ref<TextureCache> _lender;
    double _textureScale = 1;
    ScaleMode _scaleMode = ScaleMode::FIT;
    bool _isFile = false;
    bool _awaitsLoading = false;
};

} // namespace fennimar
