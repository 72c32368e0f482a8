/*
 * Turns a user id into a web address and hands it to a picture loader that fills the frame. Both
 * setters end in `_address`, which waits there until `initialize` passes it on. A tap goes from
 * the button's trigger to `openProfile`.
 */
#include "shell/pictures/Avatar.h"

#include "platform/core/Instances.h"
#include "platform/core/Text.h"
#include "platform/display/Layout.h"
#include "shell/Config.h"
#include "shell/pictures/RemotePicture.h"
#include "social/profile/Popup_Profile.h"
#include "style/StyleNames.h"

namespace fennimar {

namespace {

// Held through `perRun`, so that avatars share one cache rather than each filling its own.
struct AvatarTextureCache {
    Ref<TextureCache> textures = make<TextureCache>(Config::MAX_AVATAR_CACHE_SIZE, Config::MAX_UNUSED_PICTURE_PIXELS);
};

} // namespace

Avatar::Avatar(std::string_view styleName)
    : ToggleButton(styleName), _imageLoader(addChild(make<RemotePicture>(perRun<AvatarTextureCache>().textures))) {
    setToggle(false);
    listen(*this, TRIGGERED, &Avatar::openProfile);
}

void Avatar::setUserId(const std::string& userId) {
    if (userId == _userId) return;
    _userId = userId;
    // Encoding keeps the id a single parameter: "a&b" is sent as "a%26b".
    setUrl(userId.empty() ? "" : Config::BASE_URL + "avatar.php?userid=" + percentEncode(userId));
}

void Avatar::setUrl(const std::string& url) {
    _address = url;
    // Before initialisation the address is only remembered; afterwards each change goes straight
    // to the loader.
    if (isInitialized()) _imageLoader->setAddress(url);
}

// A picture is fetched only for an avatar that is about to be shown: lists make many that never are.
void Avatar::initialize() {
    ToggleButton::initialize();
    _imageLoader->setAddress(_address);
}

void Avatar::setHasBackground(bool hasBackground) {
    if (hasBackground) {
        addStyleName(StyleNames::AVATAR_WITH_BACKGROUND);
    } else {
        removeStyleName(StyleNames::AVATAR_WITH_BACKGROUND);
    }
}

void Avatar::layout() {
    ToggleButton::layout();
    stretchOver(*_imageLoader, innerArea());
}

void Avatar::openProfile() const {
    if (_opensProfile && !_userId.empty()) Popup_Profile::open(_userId);
}

} // namespace fennimar
