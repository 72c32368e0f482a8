#pragma once

#include <string>

#include "platform/kit/Button.h"

namespace fennimar {

class Image;
class ImageLoader;
class Texture;
class TextureCache;

/// A country's flag in a frame. Its position is its centre.
class FlagButton : public Button {
public:
    /// A flag has loaded and is laid out.
    static constexpr Event<> COMPLETE{"complete"};
    /// As an argument: the flag that the button shows.
    static constexpr int CURRENT = -1;

    /// Every view of a flag loads it through this cache and from this address, so that they share the pictures.
    static Ref<TextureCache> FlagTextureCache();
    static std::string flagAddress(int flagId);

    FlagButton();

    void updateFlag(int flagId);

    /// Lends the picture, to be given back with `releaseTexture`. One that is not cached gives null and is loaded into
    /// the button: ask again after `COMPLETE`.
    Ref<Texture> retainTexture(int flagId = CURRENT);
    void releaseTexture(int flagId = CURRENT);

protected:
    void layout() override;

private:
    std::string addressOf(int flagId) const;
    void onLoaded();

    Ref<ImageLoader> _picture;
    Ref<Image> _pictureMask;
    int _flagId = CURRENT;
};

} // namespace fennimar
