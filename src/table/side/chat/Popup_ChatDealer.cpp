/*
 * Fills a list with the lines of a chat log, then appends each new line that the handler announces
 * and keeps the view at the end for a reader who was there. A touched link arrives from the row's
 * text as an address, and the mark in it chooses between a profile, a tab of the shop and an
 * outside page. Subclasses can pass their own title and reuse the list and its scrolling.
 */
#include "table/side/chat/Popup_ChatDealer.h"

#include "game/chat/ChatHandler.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/display/Layout.h"
#include "platform/kit/lists/ListBase.h"
#include "platform/net/game/User.h"
#include "rewards/shop/Popup_Shop.h"
#include "session/ServerConnection.h"
#include "shell/Kernel.h"
#include "shell/popups/PopupManager.h"
#include "shell/text/StringData.h"
#include "social/profile/Popup_Profile.h"
#include "style/Theme.h"
#include "ui/text/HyperlinkTextFieldTextRenderer.h"

namespace fennimar {

namespace {

/// Rows are measured only once they come into view, so the bottom moves as it is approached.
constexpr int MAX_SCROLL_TO_BOTTOM_COUNT = 10;

// Counts on a line break after each line, the last one included: "a\nb\n" splits into "a", "b" and
// an empty piece, which is dropped.
std::vector<std::string> linesOf(const ChatHandler& log) {
    auto lines = split(log.getFormattedText(), '\n');
    lines.pop_back();
    return lines;
}

bool isAtBottom(const ListBase& list) {
    return list.scrollPosition() >= list.maxScrollPosition();
}

} // namespace

Popup_ChatDealer::Popup_ChatDealer(ChatHandler& chatHandler, Callback<> onClose)
    : Popup_ChatDealer(StringData::getString("DEALER_CHAT_TITLE"), chatHandler, std::move(onClose)) {}

Popup_ChatDealer::Popup_ChatDealer(std::string titleString, ChatHandler& chatHandler, Callback<> onClose)
    : BaseGameRoomPopup(std::move(titleString), std::move(onClose)), _chatHandler(&chatHandler) {}

void Popup_ChatDealer::init() {
    BaseGameRoomPopup::init();
    _text = addChild(make<ListBase>(Theme::CHAT_LIST));
    _text->setCustomItemRendererStyleName(Theme::CHAT_LIST_DEFAULT_LIST_ITEM_RENDERER);
    _text->setSelectable(false);
    stretchOver(*_text, contentArea());
    _text->dataProvider().setLabels(linesOf(*_chatHandler));
    scrollToBottom();

    listen(*_chatHandler, ChatHandler::MESSAGE_ADDED, &Popup_ChatDealer::onMessageAdded);
    listen(*_text, HyperlinkTextFieldTextRenderer::URL_TOUCH, &Popup_ChatDealer::onUrlTouch);
}

void Popup_ChatDealer::scrollToBottom() {
    // Tested before the list is validated, so both figures still date from before the change. A
    // reader at 300 of 300 is followed even if the new row makes the maximum 340, and one at 250
    // is left alone.
    if (!isAtBottom(*_text)) return;
    _text->validate();
    // Each pass goes to the bottom known so far, and validating may then measure new rows and push
    // it down, say from 340 to 352, which takes another pass. The limit ends the loop if the
    // bottom keeps moving.
    for (int tries = 0; tries < MAX_SCROLL_TO_BOTTOM_COUNT && !isAtBottom(*_text); ++tries) {
        _text->setScrollPosition(_text->maxScrollPosition());
        _text->validate();
    }
}

void Popup_ChatDealer::onMessageAdded(const std::string& line) {
    if (line.empty()) return;
    _text->dataProvider().add(make<ListItem>(line));
    scrollToBottom();
}

void Popup_ChatDealer::onUrlTouch(const std::string& address, Dispatch& dispatch) {
    // Keeps the touch from reaching listeners further on.
    dispatch.stopped = true;
    // Cuts at the first equals sign, so "#profile=42" gives "42" and a link keeps any later ones.
    // Without a sign, npos + 1 wraps round to 0 and the value is the whole address, which the shop
    // marks do not use.
    const std::string value = address.substr(address.find('=') + 1);
    // While a linked popup is up these marks match nothing, so a second touch does not stack
    // another one. Outside links are not held back.
    const auto opensPopup = [&](std::string_view mark) { return !_linkedPopup && fennimar::contains(address, mark); };

    if (opensPopup("#profile=")) return openProfile(toInteger(value));
    if (opensPopup("#chips")) return openShop(Popup_Shop::CHIPS);
    if (opensPopup("#bullion")) return openShop(Popup_Shop::BULLION);
    if (fennimar::contains(address, "#link=") && !value.empty()) Kernel::launchURL(value);
}

void Popup_ChatDealer::openProfile(int serverUserId) {
    const User* user = ServerConnection::Instance().getUser(serverUserId);
    // A user whom the connection does not know has no profile to show, so the touch does nothing.
    if (!user) return;
    const auto profile = make<Popup_Profile>();
    profile->setup(user->getName(), "", user);
    openLinked(profile);
}

void Popup_ChatDealer::openShop(int tab) {
    const auto shop = make<Popup_Shop>();
    shop->setInitialTab(tab);
    openLinked(shop);
}

void Popup_ChatDealer::openLinked(const Ref<BasePopup>& popup) {
    _linkedPopup = popup.get();
    PopupManager::Instance().push(popup);
}

} // namespace fennimar
