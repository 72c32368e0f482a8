#include "shell/pictures/RemotePicture.h"

#include "platform/core/Trace.h"
#include "platform/motion/Clock.h"
#include "style/StyleNames.h"

namespace fennimar {

namespace {

constexpr double FADE_SECONDS = 0.3;

} // namespace

RemotePicture::RemotePicture(Ref<TextureCache> cache) : ImageLoader(StyleNames::AVATAR_IMAGE_LOADER) {
    setTextureCache(std::move(cache));
    setScaleMode(ScaleMode::COVER);
    setTouchable(false);
    // Its own page and mask would otherwise break the batch of whatever lies around it.
    setDrawnOnce(true);
    listen(*this, COMPLETE, &RemotePicture::fadeIn);
    listen(*this, IO_ERROR, [] { trace("RemotePicture: onImageError"); });
}

void RemotePicture::fadeIn() {
    clock().removeTweens(*this);
    setAlpha(0);
    clock().tween(*this, FADE_SECONDS).to(ALPHA, 1).ease(EASE_OUT);
}

} // namespace fennimar
