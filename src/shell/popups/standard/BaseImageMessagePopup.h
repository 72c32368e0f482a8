#pragma once

#include "shell/popups/BaseMessagePopup.h"

namespace fennimar {

/// A message with a framed square to its left, into which a subclass puts a picture after the base's `init`.
class BaseImageMessagePopup : public BaseMessagePopup {
public:
    using BaseMessagePopup::BaseMessagePopup;

protected:
    void init() override;

    /// The frame's square, in the coordinates of `_imageContainer`.
    static Rect imageArea();

    Ref<Sprite> _imageContainer;
};

} // namespace fennimar
