/*
 * Runs the page that creates a private room. It first asks the server whether the player already
 * owns one, and the answer either locks the form or leaves it open. Pressing the create button
 * sends the form's terms; the reply then starts a CreatedRoomJoin with the chosen buddies, or
 * shows what was refused. The right-hand column is shared by the invite list and two notices, and
 * updateGuestColumn() decides which of them is seen.
 */
#include "lobby/privaterooms/Screen_PrivateRoom_Create.h"

#include "lobby/privaterooms/ChipValueButton.h"
#include "lobby/privaterooms/CreatedRoomJoin.h"
#include "lobby/privaterooms/Popup_PrivateRoom.h"
#include "lobby/privaterooms/PrivateRoomForm.h"
#include "lobby/privaterooms/SetChipValue.h"
#include "platform/display/Layout.h"
#include "platform/kit/Label.h"
#include "session/ServerConnection.h"
#include "shell/Kernel.h"
#include "shell/popups/ButtonPanel.h"
#include "shell/text/StringData.h"
#include "social/invites/InviteList.h"
#include "style/Resource.h"
#include "style/Theme.h"
#include "ui/controls/FallbackButton.h"

namespace fennimar {

namespace {

// Fractions of the page's height above its buttons.
constexpr double MARGIN = 0.017;
constexpr double ORNAMENT_WIDTH = 0.604;
constexpr double NOTICE_MARGIN = 0.038;

constexpr double ORNAMENT_ALPHA = 0.15;
constexpr const char* CREATE_BUTTON = "create";

} // namespace

void Screen_PrivateRoom_Create::initialize() {
    // The button strip is taken off first, so the fractions above refer to the height that is
    // left.
    const Rect page{0, 0, width(), height() - YoltBasePopup::BUTTON_AREA().height};
    // The form comes first because the separator at its end fixes where the guest column starts
    // and how wide the create button is.
    const Rect separator = addForm(page);
    addGuestColumn({separator.right(), 0, page.width - separator.right(), page.height});
    addButtons(page, separator.centre().x);
    // The editor is built once and kept off the page. Whether it has a parent is what tells if an
    // amount is being edited.
    _setChipValue = make<SetChipValue>(size());

    // Listening starts before the request is sent, so that its reply finds a listener.
    listen(ServerConnection::Instance(), ServerConnection::EXTENSION_RESPONSE, &Screen_PrivateRoom_Create::onReply);
    sendToZone("rPRGUOC");
}

Rect Screen_PrivateRoom_Create::addForm(const Rect& page) {
    const auto ornament = addChild(Kernel::image(Resource::GFX_PRIVATE_ROOM_BG_OVERLAY));
    ornament->setAlpha(ORNAMENT_ALPHA);
    fitWidth(*ornament, ORNAMENT_WIDTH * page.height);
    placeIn(*ornament, page, Anchor::BOTTOM_LEFT);

    const double margin = MARGIN * page.height;
    _form = addChild(make<PrivateRoomForm>(page.height));
    _form->setPosition(margin, margin);
    listen(*_form, PrivateRoomForm::AMOUNT_TRIGGERED, &Screen_PrivateRoom_Create::editAmount);

    const auto separator = addChild(Kernel::image(Resource::GFX_PRIVATE_ROOM_SEPARATOR));
    fitHeight(*separator, page.height);
    separator->setX(_form->bounds().right() + margin);
    return separator->bounds();
}

void Screen_PrivateRoom_Create::addGuestColumn(const Rect& area) {
    _inviteList = addChild(make<InviteList>());
    _inviteList->setIsCreatingPrivateRoom(true);
    _inviteList->setSize(area.size());
    _inviteList->setPosition(area.at(Anchor::TOP_LEFT));
    // The notices are laid over the same area as the invite list, so their visibility has to be
    // kept in step with it.
    _ownedMessage = addNotice("CREATE_PRIVATE_ROOM_ALREADY_OWNED", area);
    _infoText = addNotice("CREATE_PRIVATE_ROOM_INFO", area);
}

Ref<Label> Screen_PrivateRoom_Create::addNotice(std::string_view textId, const Rect& area) {
    auto notice = addChild(make<Label>(Theme::WHITE_MEDIUM_LABEL_TIGHT, StringData::getString(textId)));
    stretchOver(*notice, area.inset(NOTICE_MARGIN * area.height, 0));
    notice->setVisible(false);
    return notice;
}

void Screen_PrivateRoom_Create::addButtons(const Rect& page, double divide) {
    _buttons = addChild(make<ButtonPanel>());
    _buttons->setSize(YoltBasePopup::BUTTON_AREA().size());
    _buttons->setY(page.bottom());
    // The create button ends at the middle of the separator, which makes the split between the
    // buttons continue the line between the columns.
    _buttons->setButtons({
        {.label = StringData::getString("CREATE_PRIVATE_ROOM"),
         .triggeredHandler = guarded(&Screen_PrivateRoom_Create::create),
         .width = divide,
         .name = CREATE_BUTTON},
        {.label = StringData::getString("INFO"),
         .triggeredHandler = guarded(&Screen_PrivateRoom_Create::toggleInfo),
         .name = "info"},
    });
}

bool Screen_PrivateRoom_Create::onCloseTriggered() {
    // True lets the popup close. The null test covers a call before initialize() has made the
    // editor.
    if (!_setChipValue || !_setChipValue->parent()) return true;
    _setChipValue->removeFromParent();
    return false;
}

void Screen_PrivateRoom_Create::editAmount(const Ref<ChipValueButton>& amount) {
    _setChipValue->setChipValueButton(*amount);
    addChild(_setChipValue);
}

void Screen_PrivateRoom_Create::toggleInfo() {
    _infoText->setVisible(!_infoText->isVisible());
    updateGuestColumn();
}

// Owning a room locks the form and the create button together, and both are released again when a
// later reply gives a count of zero.
void Screen_PrivateRoom_Create::setRoomAlreadyOwned(bool owned) {
    _roomAlreadyOwned = owned;
    _form->setTouchable(!owned);
    _form->setFilter(owned ? Filter(ColourMatrixFilter::grey()) : Filter());
    _buttons->getButtonByName(CREATE_BUTTON)->setEnabled(!owned);
    updateGuestColumn();
}

// An open info text hides both others. Once it is closed, an owner sees the notice and anyone else
// the invite list, so the two are not shown together.
void Screen_PrivateRoom_Create::updateGuestColumn() {
    _ownedMessage->setVisible(!_infoText->isVisible() && _roomAlreadyOwned);
    _inviteList->setVisible(!_infoText->isVisible() && !_roomAlreadyOwned);
}

// A name that fails stops here and leaves the range errors standing. Otherwise the old errors go
// before the terms are sent, since showErrors() does not clear the labels that get no new code.
void Screen_PrivateRoom_Create::create() {
    if (!_form->checkName()) return;
    _form->hideErrors();
    sendToZone("rPRCR", _form->terms());
}

// Replies to other requests arrive here too and match none of the names. The payload is read from
// index 2.
void Screen_PrivateRoom_Create::onReply(const Reply& reply) {
    if (reply.name() == "rPRGUOC") setRoomAlreadyOwned(reply.integer(2) > 0);
    if (reply.name() == "rPRRC") onCreated(reply.integer(2));
    if (reply.name() == "rPRRCE") onRefused(Json::read(reply.text(2)));
    // A join that is under way reports its own failure.
    if (reply.name() == "rPRRJE" && !_join) Popup_PrivateRoom::showError("CREATE_PRIVATE_ROOM_ERROR");
}

void Screen_PrivateRoom_Create::onCreated(int roomId) {
    // A repeated reply must not start a second join. The reference is weak, so once a join has
    // disposed of itself a new one can start.
    if (_join) return;
    // The local Ref holds the join until start() has been called; the weak member alone would not.
    const auto join = make<CreatedRoomJoin>(roomId, _inviteList->getSelectedUsers());
    _join = join;
    join->start();
}

void Screen_PrivateRoom_Create::onRefused(const Json& verdict) {
    const std::string error = verdict["error"].text();
    // A validation failure without codes would leave the player with no message at all, so it
    // falls through to the general error popup.
    if (error == "validationFail" && !verdict["data"].items().empty()) return _form->showErrors(verdict["data"]);
    Popup_PrivateRoom::showError(error == "alreadyOwnRoom" ? "CREATE_PRIVATE_ROOM_ERROR_ALREADY_OWNED"
                                                           : "CREATE_PRIVATE_ROOM_ERROR");
}

} // namespace fennimar
