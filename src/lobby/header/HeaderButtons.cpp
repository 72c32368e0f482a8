/*
 * Places three popup buttons in a row, keeps the unread badge current and makes the buttons jump
 * in turn. The count is requested at the start, after each successful connection and once a
 * minute, and the replies reach the badge through onReply. The jumps run on a chain of timers, in
 * which each call of glitch schedules the next.
 */
#include "lobby/header/HeaderButtons.h"

#include "lobby/header/GlitchButton.h"
#include "lobby/privaterooms/Popup_PrivateRoom.h"
#include "platform/core/Numbers.h"
#include "platform/display/Layout.h"
#include "platform/kit/Label.h"
#include "platform/motion/Clock.h"
#include "rewards/shop/Popup_Shop.h"
#include "session/ConnectHelper.h"
#include "session/ServerConnection.h"
#include "shell/Kernel.h"
#include "shell/popups/PopupManager.h"
#include "shell/text/StringData.h"
#include "social/inbox/Popup_Messages.h"
#include "style/Resource.h"
#include "style/Theme.h"

namespace fennimar {

namespace {

// In seconds.
constexpr double NEXT_DELAY = 0.5;
constexpr double GLITCH_DELAY = 30;
constexpr double MESSAGE_COUNT_CHECK_FREQUENCY = 60;

/// Of the block's height.
constexpr double BADGE_SIZE = 0.25;
/// Below the block's middle, as a fraction of a button's height.
constexpr double BADGE_DROP = 0.05;
/// Of its size, for each character after the first.
constexpr double BADGE_GROWTH = 0.35;
constexpr int MAX_SHOWN_COUNT = 99;

template <class Popup>
Ref<GlitchButton> buttonFor(double height, const char* picture, const char* captionId) {
    // The popup is made inside the callback, so each tap opens a fresh one.
    return make<GlitchButton>(height, Kernel::texture(picture), StringData::getString(captionId),
                              [] { PopupManager::Instance().push(make<Popup>()); });
}

void requestUnreadCount() {
    sendToZone("gMC");
}

} // namespace

HeaderButtons::HeaderButtons(double width, double height)
    : _buttons{
          addChild(
              buttonFor<Popup_PrivateRoom>(height, Resource::GFX_HEADER_BAR_PRIVATE_ROOMS, "HEADER_BAR_PRIVATE_ROOM")),
          addChild(buttonFor<Popup_Shop>(height, Resource::GFX_HEADER_BAR_SHOP, "HEADER_BAR_SHOP")),
          addChild(buttonFor<Popup_Messages>(height, Resource::GFX_HEADER_BAR_MESSAGES, "HEADER_BAR_MESSAGES")),
      } {
    const auto& [privateRoom, shop, messages] = _buttons;
    const Rect block{0, 0, width, height};
    placeIn(*privateRoom, block, Anchor::LEFT);
    placeIn(*messages, block, Anchor::RIGHT);
    // The shop is centred in the gap between its neighbours, not in the block, because captions
    // can make them unequally wide. If the left one ends at 100 and the right one begins at 300,
    // its centre is at 200.
    centreAt(*shop, {(privateRoom->bounds().right() + messages->bounds().x) / 2, height / 2});
    addBadge({width, height / 2 + BADGE_DROP * messages->height()}, BADGE_SIZE * height);

    listen(ConnectHelper::Instance(), ConnectHelper::CONNECTION_SUCCESS, &HeaderButtons::followConnection);
    // CONNECTION_SUCCESS is not awaited for the first request, which goes out at once.
    followConnection();
    clock().every(MESSAGE_COUNT_CHECK_FREQUENCY, guarded(requestUnreadCount));
    clock().after(GLITCH_DELAY, guarded([this] { glitch(0); }));
}

void HeaderButtons::addBadge(Point rightEdge, double size) {
    // The given point is the middle of the circle's right side, hence the full size off x and half
    // of it off y.
    _badgeCircle = {rightEdge.x - size, rightEdge.y - size / 2, size, size};
    _badge = addChild(make<Label>(Theme::WHITE_SMALL_BOLD_TIGHT_LABEL));
    _badge->setBackgroundSkin(Kernel::image(Resource::GFX_HEADER_BAR_MESSAGE_COUNT_BG));
    // The badge lies over the messages button and must let taps through to it.
    _badge->setTouchable(false);
    _badge->setVisible(false);
}

void HeaderButtons::followConnection() {
    listen(ServerConnection::Instance(), ServerConnection::EXTENSION_RESPONSE, &HeaderButtons::onReply);
    requestUnreadCount();
}

void HeaderButtons::onReply(const Reply& reply) {
    if (reply.name() == "rMC") showUnread(reply.integer(2), reply.text(2));
}

void HeaderButtons::showUnread(int count, const std::string& received) {
    const std::string text = count > MAX_SHOWN_COUNT ? "99+" : received;
    // One character keeps the circle. Two widen it by 0.35 of its width and "99+" by 0.7, half on
    // each side through the negative inset.
    const double widening = BADGE_GROWTH * (countOf(text) - 1) * _badgeCircle.width;
    _badge->setVisible(count > 0);
    _badge->setText(text);
    stretchOver(*_badge, _badgeCircle.inset(-widening / 2, 0));
}

void HeaderButtons::glitch(std::size_t index) {
    _buttons.at(index)->glitch();
    // The remainder keeps the index in range and wraps to the first button. The jumps follow at
    // 0.5 seconds, and the next round begins 30 seconds after the last one.
    const std::size_t next = (index + 1) % _buttons.size();
    clock().after(next == 0 ? GLITCH_DELAY : NEXT_DELAY, guarded([this, next] { glitch(next); }));
}

} // namespace fennimar
