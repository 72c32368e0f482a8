/*
 * Lists messages, opens the selected one inside its row and offers the buttons that fit its type.
 * Control runs through the list's selection: a change closes the open message, shows or fetches
 * the new body and rebuilds the buttons. Accepting, deleting and blocking only send a request with
 * the message's id; the rows stay as they are until setMessages brings a new list. One body view
 * serves all messages, so only one can be open at a time.
 */
#include "social/inbox/Screen_Messages_MessageList.h"

#include "platform/core/Text.h"
#include "platform/core/Trace.h"
#include "platform/display/Layout.h"
#include "platform/kit/Label.h"
#include "platform/net/Web.h"
#include "session/ServerConnection.h"
#include "session/SessionManager.h"
#include "session/share/ShareButton.h"
#include "shell/Config.h"
#include "shell/popups/ButtonPanel.h"
#include "shell/popups/PopupManager.h"
#include "shell/popups/standard/Popup_BasicConfirm.h"
#include "shell/text/StringData.h"
#include "social/ChipGiftHelper.h"
#include "social/inbox/MessageContent.h"
#include "style/Theme.h"
#include "ui/controls/FallbackButton.h"
#include "ui/lists/List.h"
#include "ui/lists/ListItemRendererWithExtra.h"

namespace fennimar {

namespace {

using Page = Screen_Messages_MessageList;

/// Of the page's width. An equal share of the row would cut the label short on a tablet.
constexpr double SEND_BACK_WIDTH = 0.26;

/// A button that goes by the id of its label.
ButtonData button(const std::string& id, Callback<> handler) {
    return {.label = StringData::getString(id), .triggeredHandler = std::move(handler), .name = id};
}

Json idOf(const MessageData& message) {
    return Json::object({{"id", message.messageId}});
}

} // namespace

Screen_Messages_MessageList::Screen_Messages_MessageList(std::vector<MessageType> types, const Messages& messages)
    : _types(std::move(types)),
      _list(addChild(make<List>(Theme::MESSAGE_LIST))),
      _noMessages(addChild(make<Label>("", StringData::getString("NO_MESSAGES")))),
      _buttons(addChild(make<ButtonPanel>())),
      _body(make<MessageContent>()) {
    _list->setItemRendererType<ListItemRendererWithExtra>();
    _list->setCustomItemRendererStyleName(Theme::MESSAGE_LIST_DEFAULT_LIST_ITEM_RENDERER);
    listen(*_list, CHANGE, &Page::onSelectionChanged);
    setMessages(messages);
}

void Screen_Messages_MessageList::setMessages(const Messages& messages) {
    // Deselects while the old messages are still in the list, so that the change handler can find
    // the open one among them and close it.
    _list->setSelectedIndex(-1);
    _list->setDataProvider(messages);
    _noMessages->setVisible(messages.empty());
    // Needed even if nothing was selected before, because whether Delete All is enabled depends on
    // the new messages.
    rebuildButtons();
}

void Screen_Messages_MessageList::layout() {
    const double buttonsHeight = YoltBasePopup::BUTTON_AREA().height;
    // The list gets what the buttons leave: on a page 600 high with a button area of 100, it
    // covers 0 to 500 and the buttons start at 500.
    const Rect listArea{0, 0, width(), height() - buttonsHeight};
    stretchOver(*_list, listArea);
    centreIn(*_noMessages, listArea);
    stretchOver(*_buttons, {0, listArea.bottom(), width(), buttonsHeight});
}

void Screen_Messages_MessageList::onDispose() {
    if (_bodyRequest) _bodyRequest->dispose();
    // The body is made without being added as a child, and it may be in no row at this moment, so
    // the screen disposes of it itself.
    _body->dispose();
    BaseScreen::onDispose();
}

MessageData* Screen_Messages_MessageList::selected() const {
    return _list->selectedItem<MessageData>();
}

void Screen_Messages_MessageList::onSelectionChanged() {
    // Has to come first: it clears the extra of every message, and would take away a body that had
    // just been shown.
    closeMessages();
    if (MessageData* message = selected()) message->hasRemoteBody() ? fetchBody(*message) : showBody(*message);
    rebuildButtons();
}

void Screen_Messages_MessageList::closeMessages() {
    // A late answer would otherwise reach onBody after the selection has moved on, and be written
    // into the wrong message.
    if (_bodyRequest) _bodyRequest->dispose();
    for (const auto& message : _list->dataProvider().items<MessageData>()) {
        // Only a row that holds the body needs an update.
        if (!message->extra()) continue;
        message->setExtra(nullptr);
        _list->dataProvider().updateItem(*message);
    }
}

// The content is set before the view is attached, and the row is updated last, once the message
// carries its extra.
void Screen_Messages_MessageList::showBody(MessageData& message) {
    _body->setContent(message.message);
    message.setExtra(_body);
    _list->dataProvider().updateItem(message);
}

// The row stays closed until the answer is in. The choice to fetch rests on the type alone, so a
// message is fetched anew each time it is opened.
void Screen_Messages_MessageList::fetchBody(const MessageData& message) {
    const SessionManager& session = SessionManager::Instance();
    const Form form{
        {"id", session.userId()},
        {"access_token", session.accessToken()},
        {"msg_id", std::to_string(message.messageId)},
    };
    _bodyRequest = web().postForm(Config::BASE_URL + "message-detail.php", form, guarded(&Page::onBody),
                                  guarded([this](const WebError&) { onBodyFailed(); }));
}

void Screen_Messages_MessageList::onBody(const std::string& answer) {
    const Form form = Form::decode(answer);
    // An answer can arrive and still report a failure: any value but 1 is handled like a failed
    // request.
    if (toNumber(form.text("success")) != 1) return onBodyFailed();
    // Still the message that was asked for, because a change of selection disposes of the pending
    // request.
    MessageData& message = *selected();
    // Carriage returns go before the parsing, which splits at line feeds only and would leave one
    // at the end of each line.
    message.message = parseAdminMessage(replaceAll(validUtf8(form.text("message")), "\r", ""));
    showBody(message);
}

void Screen_Messages_MessageList::onBodyFailed() {
    trace("Screen_Messages_MessageList: the message could not be loaded");
    // Leaves no message selected without its body, and brings the buttons back to those for no
    // selection.
    _list->setSelectedIndex(-1);
}

void Screen_Messages_MessageList::rebuildButtons() {
    const MessageData* message = selected();
    // The row would keep its buttons, and with them a share that is still under way for another message.
    _buttons->setButtons({});
    _buttons->setButtons(buttonsFor(message));
    // Every set of buttons contains this one, so the lookup needs no check.
    _buttons->getButtonByName("DELETE_ALL")->setEnabled(!_list->dataProvider().isEmpty());
    // This button is offered only for a chip gift, so wherever it is found there is a selected
    // message.
    if (auto* sendBack = _buttons->getButtonByName("ACCEPT_AND_SEND")) sendBack->setEnabled(message->mayReturnGift());
}

std::vector<ButtonData> Screen_Messages_MessageList::buttonsFor(const MessageData* message) {
    // Wraps an action so that the press only asks the question, and the action runs when the
    // player says yes.
    const auto asking = [this](std::string_view questionId, void (Page::*action)()) {
        return guarded([=, this] { confirm(questionId, guarded(action)); });
    };
    const ButtonData removeAll = button("DELETE_ALL", asking("MESSAGES_DELETE_ALL_CONFIRM_MESSAGE", &Page::deleteAll));
    if (!message) return {removeAll};

    const ButtonData remove = button("DELETE", asking("MESSAGES_DELETE_CONFIRM_MESSAGE", &Page::deleteSelected));
    const ButtonData take = button("ACCEPT", guarded(&Page::accept));
    ButtonData tell = button("SHARE", guarded(&Page::share));
    tell.styleNames = {Theme::SHARE_BUTTON};

    switch (message->type) {
        case MessageType::CHIP_GIFT: {
            ButtonData sendBack = button("ACCEPT_AND_SEND", guarded(&Page::acceptAndSend));
            // Taken from the width at the time the buttons are built: a page 1000 wide gives 260.
            sendBack.width = SEND_BACK_WIDTH * width();
            return {removeAll, remove, take, sendBack, tell};
        }
        case MessageType::TOURNAMENT: return {removeAll, remove, take, tell};
        case MessageType::FRIEND_REQUEST:
            // Rejecting is the same request as deleting, but without the question first.
            return {removeAll, remove, take, button("REJECT", guarded(&Page::deleteSelected)),
                    button("BLOCK", guarded(&Page::block))};
        // The remaining types offer nothing to accept.
        default: return {removeAll, remove, tell};
    }
}

void Screen_Messages_MessageList::confirm(std::string_view questionId, Callback<> onYes) {
    // While one question is open, further presses are ignored. The reference is weak, so it does
    // not itself keep a closed popup alive.
    if (_confirmation) return;
    const auto popup = make<Popup_BasicConfirm>(StringData::getString("MESSAGES_DELETE_CONFIRM_TITLE"),
                                                StringData::getString(questionId), StringData::getString("YES"),
                                                StringData::getString("NO"), std::move(onYes));
    _confirmation = popup;
    PopupManager::Instance().push(popup);
}

void Screen_Messages_MessageList::deleteAll() {
    std::vector<std::string> types;
    types.reserve(_types.size());
    // Messages are named by type, not by id, so this covers the whole tab: the prizes tab sends
    // "2:4:5".
    for (const MessageType type : _types) types.push_back(std::to_string(static_cast<int>(type)));
    sendToZone("sMDA", Json::object({{"type", join(types, ":")}}));
}

void Screen_Messages_MessageList::deleteSelected() {
    // The message is looked up only now, after the question. A new list may have cleared the
    // selection in the meantime, and then nothing is sent.
    if (const MessageData* message = selected()) sendToZone("sMD", idOf(*message));
}

void Screen_Messages_MessageList::accept() {
    sendToZone("sMA", idOf(*selected()));
}

void Screen_Messages_MessageList::acceptAndSend() {
    accept();
    // Accepting only sends a request, so the message is still selected and its sender can be read
    // here.
    ChipGiftHelper::Instance().sendChipGift(selected()->fromUserId, selected()->fromUserName);
}

void Screen_Messages_MessageList::block() {
    // The same command as deleting, with a flag added that blocks the sender as well.
    sendToZone("sMD", idOf(*selected()).set("blocked", true));
}

void Screen_Messages_MessageList::share() {
    // Shares the body as it stands: for a message with a remote body, that is the list's text
    // until the answer has arrived.
    shareText(*_buttons->getButtonByName("SHARE"), std::string(trim(selected()->message)));
}

} // namespace fennimar
