/*
 * Adds a framed square to a message popup: beside the text when there is a message, in the middle
 * of the content area when there is none.
 */
#include "shell/popups/standard/BaseImageMessagePopup.h"

#include <cmath>

#include "platform/display/Layout.h"
#include "shell/Kernel.h"
#include "style/Resource.h"
#include "style/StyleNames.h"
#include "ui/controls/FallbackLabel.h"

namespace fennimar {

namespace {

// The size is a share of the stage's height, the two lefts are shares of the content area's width.
constexpr double IMAGE_SIZE = 0.221;
constexpr double IMAGE_LEFT = 0.17;
constexpr double MESSAGE_LEFT = 0.447;

} // namespace

Rect BaseImageMessagePopup::imageArea() {
    // Rounded down to whole units: a stage 768 high gives 169.728, so a side of 169.
    const double side = std::floor(IMAGE_SIZE * Kernel::stageHeight);
    return {0, 0, side, side};
}

void BaseImageMessagePopup::init() {
    BaseMessagePopup::init();

    _imageContainer = _content->addChild(make<Sprite>());
    _imageContainer->addChild(nineSlice(Kernel::texture(Resource::GFX_COMMON_UNSELECTED_BORDER), imageArea()));
    centreIn(*_imageContainer, contentBounds());
    // Without a message the frame keeps its centred place. With one, only its x changes below, so
    // it stays centred vertically.
    if (!_messageLabel) return;

    _imageContainer->setX(IMAGE_LEFT * _contentArea.width);
    _messageLabel->setX(MESSAGE_LEFT * _contentArea.width);
    // Leaves the same margin on the right as the picture has on the left: 1 - 0.17 - 0.447 = 0.383
    // of the width.
    _messageLabel->setWidth((1 - IMAGE_LEFT - MESSAGE_LEFT) * _contentArea.width);
    _messageLabel->setStyleName(StyleNames::WHITE_LARGE_BOLD_LEFT_LABEL);
}

} // namespace fennimar
