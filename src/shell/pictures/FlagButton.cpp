/*
 * Shows a flag by its number, loading the picture through a shared cache and laying it, masked,
 * inside the button's frame. The same address serves as the cache key, so a texture can be lent
 * without asking the loader for it.
 */
#include "shell/pictures/FlagButton.h"

#include <fmt/core.h>

#include "platform/display/Layout.h"
#include "shell/Config.h"
#include "shell/Kernel.h"
#include "shell/pictures/RemotePicture.h"
#include "style/Resource.h"
#include "style/StyleNames.h"

namespace fennimar {

namespace {

// As a share of each dimension: a button 80 wide and 64 high insets its flag by 10 and 8.
constexpr double FRAME_THICKNESS = 0.125;

struct FlagCache {
    Ref<TextureCache> textures = make<TextureCache>(Config::MAX_FLAG_CACHE_SIZE, Config::MAX_UNUSED_PICTURE_PIXELS);
};

} // namespace

Ref<TextureCache> FlagButton::FlagTextureCache() {
    return perRun<FlagCache>().textures;
}

std::string FlagButton::flagAddress(int flagId) {
    return fmt::format("{}images/flags/{}.png", Config::BASE_URL, flagId);
}

FlagButton::FlagButton()
    : Button(StyleNames::FLAG_BUTTON),
      _picture(addChild(make<RemotePicture>(FlagTextureCache()))),
      _pictureMask(addChild(Kernel::image(Resource::GFX_COMMON_FLAG_MASK))) {
    _picture->setMask(_pictureMask);
    listen(*_picture, ImageLoader::COMPLETE, &FlagButton::onLoaded);
    validate();
}

void FlagButton::updateFlag(int flagId) {
    // `_flagId` starts as `CURRENT`, so the first real flag is loaded; repeating the same number
    // loads nothing.
    if (std::exchange(_flagId, flagId) != flagId) _picture->setAddress(flagAddress(flagId));
}

Ref<Texture> FlagButton::retainTexture(int flagId) {
    Ref<Texture> texture = FlagTextureCache()->retain(addressOf(flagId));
    // With `CURRENT` there is nothing to request, as the button already has that address.
    if (!texture && flagId != CURRENT) updateFlag(flagId);
    return texture;
}

void FlagButton::releaseTexture(int flagId) {
    FlagTextureCache()->release(addressOf(flagId));
}

// `CURRENT` is resolved at each call, so a texture retained that way must be released while the
// button still has the same address.
std::string FlagButton::addressOf(int flagId) const {
    return flagId == CURRENT ? _picture->address() : flagAddress(flagId);
}

void FlagButton::layout() {
    Button::layout();
    setPivot(width() / 2, height() / 2);
    stretchOver(*_pictureMask, localBounds());
    stretchOver(*_picture, localBounds().inset(FRAME_THICKNESS * width(), FRAME_THICKNESS * height()));
}

void FlagButton::onLoaded() {
    validate();
    dispatch(COMPLETE);
}

} // namespace fennimar
