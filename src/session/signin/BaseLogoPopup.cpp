/*
 * Places the logo, and whatever the derived popups add, by fractions of the content area, so the
 * layout scales with it.
 */
#include "session/signin/BaseLogoPopup.h"

#include "platform/display/Layout.h"
#include "shell/Kernel.h"
#include "style/Resource.h"

namespace fennimar {

namespace {

constexpr double LOGO_TOP = 0.2;
// The logo reaches from 0.2 down to 0.4563 of the height, so anything added below it should start
// lower than that.
constexpr double LOGO_HEIGHT = 0.2563;

} // namespace

void BaseLogoPopup::init() {
    YoltBluePatternPopup::init();
    const auto logo = _content->addChild(Kernel::image(Resource::GFX_COMMON_LOGO));
    fitHeight(*logo, LOGO_HEIGHT * _contentArea.height);
    place(*logo, {_contentArea.width / 2, LOGO_TOP * _contentArea.height}, Anchor::TOP);
}

void BaseLogoPopup::addCentred(const Ref<DisplayObject>& object, double top, double width) {
    _content->addChild(object);
    object->setWidth(width * _contentArea.width);
    // Half of the width that is left over goes on each side: a width of 0.9 puts the left edge at
    // 0.05.
    object->setPosition({(1 - width) / 2 * _contentArea.width, top * _contentArea.height});
}

} // namespace fennimar
