/*
 * Takes a picture of the screen as the panel is built and sends it one of two ways, as a problem
 * report or as a share. A report posts its text first and uploads the picture after the answer,
 * while a share uploads the picture first and opens the dialog once it is stored. Both disable
 * their own button, put up a waiting popup and use the same upload, which differs just in its
 * query. Whichever way a report or a share ends, the waiting popup is taken down again, and
 * disposing of the panel does so too.
 */
#include "table/side/Popup_Screenshot.h"

#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/Layout.h"
#include "platform/display/Texture.h"
#include "platform/kit/text/TextArea.h"
#include "platform/motion/Clock.h"
#include "platform/net/Web.h"
#include "platform/runtime/Timers.h"
#include "session/SessionManager.h"
#include "session/UserData.h"
#include "session/WebRequests.h"
#include "session/share/Popup_ShareDisabled.h"
#include "session/share/ShareData.h"
#include "shell/Config.h"
#include "shell/Kernel.h"
#include "shell/popups/PopupManager.h"
#include "shell/text/StringData.h"
#include "shell/util/BitmapDataUtil.h"
#include "social/support/ProblemReport.h"
#include "style/Resource.h"
#include "style/Theme.h"
#include "ui/ViewParts.h"
#include "ui/controls/FallbackButton.h"
#include "ui/controls/KeyboardShift.h"

namespace fennimar {

namespace {

/// In fractions of the content area. The description begins higher or lower when there is a preview.
constexpr Rect PREVIEW{0.05, 0.02, 0.9, 0.5};
constexpr Rect DESCRIPTION{0.05, 0.42, 0.9, 0.34};
constexpr Rect SHARE_BUTTON{0, 0.8, 1, 0.1};
constexpr Rect SEND_BUTTON{0, 0.9, 1, 0.1};

/// Lets the waiting popup appear before the encoding holds the screen up.
constexpr double SHARE_DELAY = 1;

// Encoded so that an ampersand or an equals sign inside a value cannot be read as the start of
// another parameter.
std::string queryValue(std::string_view value) {
    return percentEncode(value, "-_.~/");
}

} // namespace

Popup_Screenshot::Popup_Screenshot(Callback<> onClose, std::string userId, std::string gameId)
    : BaseGameRoomPopup(StringData::getString("SCREENSHOT_POPUP_TITLE"), std::move(onClose)),
      _userId(std::move(userId)),
      _gameId(std::move(gameId)) {}

void Popup_Screenshot::init() {
    BaseGameRoomPopup::init();
    // Taken once and kept, so the preview, the report and the share show the same moment however
    // long the player takes to write.
    _picture = Kernel::Instance().takeScreenshot();
    addDescription(_picture ? std::optional(addPreview(*_picture)) : std::nullopt);

    _send = addButton("SCREENSHOT_SEND_TO_ADMIN", SEND_BUTTON);
    _share = addButton("SCREENSHOT_SHARE_TO_FACEBOOK", SHARE_BUTTON);
    // Without a picture both buttons are shown but get no listener. That keeps upload, which
    // dereferences the picture, out of reach.
    if (!_picture) return;
    listen(*_send, Button::TRIGGERED, &Popup_Screenshot::onSend);
    listen(*_share, Button::TRIGGERED, &Popup_Screenshot::onShare);
}

double Popup_Screenshot::addPreview(const Bitmap& picture) {
    // Shrunk to the pixels that it will cover, since a texture that is drawn much smaller turns grainy.
    const Rect room = contentPart(PREVIEW);
    // With a room 360 wide, an asf of 2 and a picture of 1440 pixels, the factor is 360 * 2 / 1440
    // = 0.5. The copy is then 720 pixels wide, two for each unit of the room.
    const Bitmap small = BitmapDataUtil::scaleBitmapData(picture, room.width * Kernel::asf / picture.width());
    const auto preview = addChild(make<Image>(Texture::fromBitmap(small, Kernel::asf)));
    // Held against the top, so a picture that does not fill the room's height leaves its spare
    // space below, where the description can move up into it. The bottom edge is therefore read
    // after the fit.
    fitInside(*preview, room, Anchor::TOP);
    return preview->bounds().bottom();
}

// Moves the top edge and keeps the bottom one. In a content area of 400 by 600 at the origin, the
// box runs from 252 to 456 without a preview. Under a preview that ends at 312 it starts at 312 +
// 20 = 332 and is 124 high.
void Popup_Screenshot::addDescription(std::optional<double> previewBottom) {
    const Rect usual = contentPart(DESCRIPTION);
    // The side margin serves as the gap under the preview too.
    const double top = previewBottom ? *previewBottom + usual.x : usual.y;

    _description = make<TextArea>();
    addChild(make<KeyboardShift>(*_description));
    stretchOver(*addChild(_description), {usual.x, top, usual.width, usual.bottom() - top});
}

Ref<Button> Popup_Screenshot::addButton(std::string_view labelId, const Rect& part) {
    const auto button = addChild(
        makeOver<FallbackButton>(contentPart(part), Theme::BUTTON_PANEL_BUTTON, StringData::getString(labelId)));
    button->setSkin(nineSlice(Kernel::texture(Resource::GFX_COMMON_BUTTON_BG)));
    return button;
}

void Popup_Screenshot::onSend() {
    _send->setEnabled(false);
    showWaiting();
    const ProblemReport report{
        .type = ProblemReport::SCREENSHOT,
        .gameId = _gameId,
        .userId = _userId,
        .description = descriptionOr("NO DESCRIPTION ENTERED BY USER"),
    };
    // If the text cannot be posted the picture is not sent at all, and the button comes back for
    // another try.
    report.post(guarded(&Popup_Screenshot::onReportAnswered), guarded([this](const WebError&) { endReport(false); }));
}

// The picture is uploaded whatever the answer says. The verdict is carried along and takes effect
// once the upload has ended, and a failed upload counts as not accepted even if the text was.
void Popup_Screenshot::onReportAnswered(const std::string& answer) {
    const bool accepted = answer == ProblemReport::ACCEPTED;
    upload("id=" + queryValue(_userId) + "&gid=" + queryValue(_gameId),
           guarded([this, accepted] { endReport(accepted); }), guarded([this] { endReport(false); }));
}

// Shared by the three endings: the text not posted, the picture stored, the picture not stored. An
// accepted report leaves the button disabled.
void Popup_Screenshot::endReport(bool accepted) {
    removeWaiting();
    _send->setEnabled(!accepted);
}

void Popup_Screenshot::onShare() {
    if (UserData::Instance().facebookShare()) return beginShare();
    // The keyboard has to go down before the push, for the reason given in showWaiting.
    _description->clearFocus();
    PopupManager::Instance().push(make<Popup_ShareDisabled>(guarded(&Popup_Screenshot::beginShare)));
}

void Popup_Screenshot::beginShare() {
    _share->setEnabled(false);
    showWaiting();
    // The name contains the time, so it is made once and captured by value. A second call would
    // give another name, and the dialog would then point to a file that was not uploaded.
    const std::string filePath =
        StringData::getString("SCREENSHOT_SHARE_FILENAME", _userId, timers().epochMilliseconds());
    const auto uploadForShare = [this, filePath] {
        upload("filename=" + queryValue(filePath), guarded([this, filePath] { openShareDialog(filePath); }),
               guarded(&Popup_Screenshot::onShareUploadFailed));
    };
    clock().after(SHARE_DELAY, guarded(uploadForShare));
}

void Popup_Screenshot::openShareDialog(const std::string& filePath) {
    const auto onShared = [this](const ShareOutcome& outcome) {
        // A success changes the label and leaves the button disabled. Any other outcome enables
        // it, so the player can try again.
        if (outcome.success) _share->setLabel(StringData::getString("SCREENSHOT_SHARED_TO_FACEBOOK"));
        _share->setEnabled(!outcome.success);
    };
    const std::string invitation = StringData::getString("SCREENSHOT_SHARE_DEFAULT_MESSAGE", Config::GAME_NAME);
    // The description is read here, after the upload. An empty one is replaced by the invitation
    // with the game's name.
    const ScreenshotShareData post(filePath, descriptionOr(invitation));
    SessionManager::Instance().shareImage(post.url(), post.caption(), guarded(onShared));
    // Removed as soon as the dialog has been asked for, without waiting for its outcome. Until
    // that arrives the disabled share button is what holds back a second share.
    removeWaiting();
}

void Popup_Screenshot::onShareUploadFailed() {
    removeWaiting();
    _send->setEnabled(true);
    _share->setEnabled(true);
}

// Needs a picture, and a query whose values are already encoded. The body is the bare JPEG, so
// everything else has to travel in the address.
void Popup_Screenshot::upload(const std::string& query, Callback<> onStored, Callback<> onFailed) const {
    Form session;
    WebRequests::addSession(session);
    // Any answer that is not a WebError counts as stored, since its text is dropped.
    web().post(
        Config::BASE_URL + "upload_image.php?" + query + "&" + session.encode(), "application/octet-stream",
        _picture->encodeJpeg(), [onStored = std::move(onStored)](const std::string&) { onStored(); },
        [onFailed = std::move(onFailed)](const WebError&) { onFailed(); });
}

// Text of spaces alone is not empty and is sent as it stands.
std::string Popup_Screenshot::descriptionOr(const std::string& otherwise) const {
    return _description->text().empty() ? otherwise : _description->text();
}

void Popup_Screenshot::showWaiting() {
    // The popup stack holds back whatever is pushed while the on-screen keyboard is up.
    _description->clearFocus();
    // There is one handle for the waiting popup, so an earlier one must go before the handle is
    // overwritten, or nothing could pop it.
    removeWaiting();

    const auto waiting =
        make<BaseMessagePopup>(StringData::getString("SENDING_IMAGE_TITLE"), StringData::getString("SENDING_IMAGE"));
    // Without a close button it stays until removeWaiting pops it, so every path that shows it has
    // to end there.
    waiting->setShowClose(false);
    _waiting = waiting.get();
    PopupManager::Instance().push(waiting);
}

// May be called with nothing to remove, as showWaiting and onDispose do. The second test covers a
// disposal that happens when there is no popup manager.
void Popup_Screenshot::removeWaiting() {
    if (_waiting && PopupManager::instanceExists()) PopupManager::Instance().pop(_waiting);
}

void Popup_Screenshot::onDispose() {
    // A panel closed in mid-upload would otherwise leave behind a popup that the player has no
    // button to close.
    removeWaiting();
    BaseGameRoomPopup::onDispose();
}

} // namespace fennimar
