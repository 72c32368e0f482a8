#pragma once

#include "platform/kit/ImageLoader.h"

namespace fennimar {

/// A picture from the web server that covers its box, and fades in whenever it arrives, also out of the cache.
class RemotePicture : public ImageLoader {
public:
    explicit RemotePicture(Ref<TextureCache> cache);

private:
    void fadeIn();
};

} // namespace fennimar
