/*
 * Adds writing to the chat log: an input under the log and a list of quick replies that takes the
 * log's place while it is open. Typed and chosen texts both go through sendMessage, which shows a
 * notice to a banned player and otherwise hands the text to the server. Whether the player may
 * write is kept in a record outside the panel, so the static setters work with no panel open. A
 * panel reads that record at the end of its init and again after each setter.
 */
#include "table/side/chat/Popup_ChatPlayer.h"

#include <array>

#include "game/chat/ChatMessageData.h"
#include "platform/core/Json.h"
#include "platform/display/Layout.h"
#include "platform/kit/lists/ListBase.h"
#include "platform/kit/text/TextInput.h"
#include "session/ServerConnection.h"
#include "session/UserData.h"
#include "shell/popups/BaseMessagePopup.h"
#include "shell/popups/PopupManager.h"
#include "shell/text/StringData.h"
#include "social/support/Popup_Support.h"
#include "style/Resource.h"
#include "style/Theme.h"
#include "table/side/chat/QuickReplyData.h"
#include "ui/lists/DefaultListItemRenderer.h"

namespace fennimar {

namespace {

// Ids of texts, listed in this order. They are looked up when the list is built, so what is sent
// is the text in the player's language and not the id.
constexpr std::array QUICK_REPLIES{
    "CHAT_REPLY_YES",      "CHAT_REPLY_NO",        "CHAT_REPLY_SORRY", "CHAT_REPLY_WELL_PLAYED",
    "CHAT_REPLY_BAD_LUCK", "CHAT_REPLY_NICE_HAND", "CHAT_REPLY_GREAT", "CHAT_REPLY_THANK_YOU",
    "CHAT_REPLY_WINNER",   "CHAT_REPLY_CHEERS",    "CHAT_REPLY_LUCKY", "CHAT_REPLY_THANKS",
    "CHAT_REPLY_NICE_TRY", "CHAT_REPLY_AWESOME",   "CHAT_REPLY_HIYA",  "CHAT_REPLY_OH_NO",
    "CHAT_REPLY_MORE",     "CHAT_REPLY_EVEN_MORE",
};

/// What the input's style takes off the width that it is given.
constexpr double INPUT_ALLOWANCE = 8;

// The panel is held weakly, so the record does not keep a closed one alive, and updateEnabledState
// checks for one before it does anything.
struct PlayerChat {
    bool isAdmin = false;
    bool chatEnabled = false;
    Weak<Popup_ChatPlayer> currentInstance;

    bool allowsTyping() const { return isAdmin || chatEnabled; }
};

PlayerChat& playerChat() {
    return perRun<PlayerChat>();
}

void showChatBan() {
    const auto askForHelp = [] { PopupManager::Instance().push(make<Popup_Support>(Popup_Support::Page::SUPPORT)); };
    const auto notice = make<BaseMessagePopup>(StringData::getString("CHAT_BANNED_TITLE"),
                                               StringData::getString("CHAT_BANNED_MESSAGE"));
    notice->setButtons({
        {.label = StringData::getString("OKAY")},
        {.label = StringData::getString("HELP"), .triggeredHandler = askForHelp},
    });
    PopupManager::Instance().push(notice);
}

/// The line reaches the log only when the server says it to the room.
void say(const std::string& text) {
    // Put in front after the text has been formatted, so the mark is not part of what the
    // profanity check is given.
    const std::string mark = playerChat().isAdmin ? "[1]" : "[0]";
    const std::string message = mark + ChatMessageData(text, {.profanityCheck = true}).getFormattedText();
    ServerConnection::Instance().sendPublicMessage(message);
    // The same string goes out a second time as an action. If formatting leaves "hello" as it is,
    // a player who is no admin sends "CHAT: [0]hello".
    sendToRoom("rUA", Json::object({{"action", "CHAT: " + message}}));
}

void sendMessage(const std::string& text) {
    if (text.empty()) return;
    // Goes by the ban as last heard. The request below is made for a banned player too, so a ban
    // that has been lifted is noticed after one more try.
    UserData::Instance().blockChat() ? showChatBan() : say(text);
    // The answer brings the ban up to date for the next message.
    sendToZone("gCBS");
}

} // namespace

void Popup_ChatPlayer::setIsAdmin(bool isAdmin) {
    playerChat().isAdmin = isAdmin;
    updateEnabledState();
}

void Popup_ChatPlayer::setChatEnabled(bool enabled) {
    playerChat().chatEnabled = enabled;
    updateEnabledState();
}

void Popup_ChatPlayer::updateEnabledState() {
    Popup_ChatPlayer* panel = playerChat().currentInstance;
    if (!panel) return;
    const bool allowed = playerChat().allowsTyping();
    // Leaves an open list open while writing is allowed and closes it when it no longer is. The
    // call is needed even if the list is closed, since it also shows or hides the button that
    // opens it.
    panel->showQuickReplies(allowed && panel->_quickReply->isVisible());

    TextInput& input = *panel->_textInput;
    // A half-written line is lost when the permission goes.
    if (!allowed) input.setText("");
    input.setEnabled(allowed);
    input.setPrompt(allowed ? StringData::getString("CHAT_PROMPT") : "");
}

Popup_ChatPlayer::Popup_ChatPlayer(ChatHandler& chatHandler, Callback<> onClose)
    : Popup_ChatDealer(StringData::getString("PLAYER_CHAT_TITLE"), chatHandler, std::move(onClose)) {}

void Popup_ChatPlayer::init() {
    Popup_ChatDealer::init();
    addTextInput();
    // The base class has stretched the log over the whole content area. With an area 500 high and
    // an input of 40, the log is cut to 460.
    _text->setHeight(contentArea().height - _textInput->height());
    // The lower height moves the bottom, so the newest lines would be out of view without a second
    // scroll.
    scrollToBottom();
    // Comes after the log has its final height, because the quick replies copy its bounds.
    addQuickReplies();

    // Set once all the children exist, since updateEnabledState dereferences them. A setter called
    // any earlier finds no panel and just stores its value.
    playerChat().currentInstance = this;
    updateEnabledState();
}

void Popup_ChatPlayer::addTextInput() {
    _textInput = addChild(make<TextInput>(Theme::CHAT_TEXT_INPUT));
    // For an area 300 wide the input is given 308, of which the style leaves 300.
    _textInput->setWidth(contentArea().width + INPUT_ALLOWANCE);
    placeIn(*_textInput, contentArea(), Anchor::BOTTOM_LEFT);
    listen(*_textInput, TextInput::ENTER, &Popup_ChatPlayer::onEnter);
}

void Popup_ChatPlayer::addQuickReplies() {
    _showQuickReply = addTitleButton(Resource::GFX_PLAYER_CHAT_QUICK_REPLY, Anchor::LEFT);
    listen(*_showQuickReply, Button::TRIGGERED, [this] { showQuickReplies(true); });

    _quickReply = addChild(make<ListBase>(Theme::QUICK_REPLY_LIST));
    _quickReply->setItemRendererType<DefaultListItemRenderer>();
    _quickReply->setCustomItemRendererStyleName(Theme::QUICK_REPLY_DEFAULT_LIST_ITEM_RENDERER);
    _quickReply->setSelectable(false);
    _quickReply->setVisible(false);
    stretchOver(*_quickReply, _text->bounds());
    for (const char* id : QUICK_REPLIES)
        _quickReply->dataProvider().add(make<QuickReplyData>(StringData::getString(id)));
    listen(*_quickReply, ListBase::TRIGGERED, &Popup_ChatPlayer::onQuickReply);
}

// Either the replies or the log can be seen. The opening button goes with the log, and then just
// if the player may write.
void Popup_ChatPlayer::showQuickReplies(bool show) {
    _quickReply->setVisible(show);
    _text->setVisible(!show);
    _showQuickReply->setVisible(!show && playerChat().allowsTyping());
}

void Popup_ChatPlayer::onQuickReply(const Ref<ListItem>& reply) {
    sendMessage(reply->label());
    showQuickReplies(false);
}

void Popup_ChatPlayer::onEnter() {
    // The keyboard goes down first, since the popup stack would hold back the notice of a ban
    // while it is up.
    _textInput->clearFocus();
    sendMessage(_textInput->text());
    // Cleared whether the line was sent or the ban notice was shown.
    _textInput->setText("");
}

void Popup_ChatPlayer::onCloseTriggered() {
    if (_quickReply->isVisible()) return showQuickReplies(false);
    Popup_ChatDealer::onCloseTriggered();
}

} // namespace fennimar
