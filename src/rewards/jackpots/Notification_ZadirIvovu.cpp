/*
 * Builds a banner with one claim button, a title and a picture beside it. Pressing the button
 * sends the claim to the zone and takes the banner down at once, without waiting for a reply.
 */
#include "rewards/jackpots/Notification_ZadirIvovu.h"

#include "platform/display/Image.h"
#include "platform/display/Layout.h"
#include "platform/kit/Label.h"
#include "platform/kit/LayoutGroup.h"
#include "session/ServerConnection.h"
#include "shell/Kernel.h"
#include "shell/banners/NotificationManager.h"
#include "shell/text/StringData.h"
#include "style/Resource.h"
#include "style/Theme.h"
#include "ui/ViewParts.h"

namespace fennimar {

namespace {

// Of the content's height.
constexpr double PICTURE_HEIGHT = 0.9;
constexpr double GAP = 0.2;

} // namespace

Notification_ZadirIvovu::Notification_ZadirIvovu() : BaseMessageWithButtonsNotification("", {}, false) {
    addButtons({{.label = StringData::getString("ZADIR_IVOVU_CLAIM_NOW"),
                 .triggeredHandler = guarded(&Notification_ZadirIvovu::claim)}});

    const auto title = addText(*this, Theme::WHITE_BIG_TYPEWRITER_LABEL,
                               StringData::getString("ZADIR_IVOVU_CLAIM_NOW_TITLE"), _contentArea);
    const auto picture = addChild(Kernel::image(Resource::GFX_NOTIFICATIONS_ZADIR_IVOVU));
    fitHeight(*picture, PICTURE_HEIGHT * _contentArea.height);
    // The title has to be placed first, as the picture's right edge is set from its x. In a
    // content area 100 high the picture is 90 high and ends 20 before that x.
    place(*picture, {title->x() - GAP * _contentArea.height, _contentArea.centre().y}, Anchor::RIGHT);
}

void Notification_ZadirIvovu::claim() {
    sendToZone("sCL");
    NotificationManager::Instance().pop(this);
}

} // namespace fennimar
