/*
 * Keeps a bounded chat log and announces each new line as text. Lines come from callers through
 * addMessage() or from ScheduledAdminChat through onScheduledLine(), and both ways end in add(),
 * which stores, trims and dispatches.
 */
#include "game/chat/ChatHandler.h"

#include "game/chat/ScheduledAdminChat.h"
#include "platform/core/Text.h"

namespace fennimar {

namespace {

std::string withLinksEmphasised(std::string_view markup) {
    return replaceAll(replaceAll(markup, "<a href", "<u><b><a href"), "</a>", "</a></b></u>");
}

} // namespace

// A dealer's log takes no scheduled lines, so it neither listens nor asks for them. Until
// setRoomId() is called, _roomId is -1.
ChatHandler::ChatHandler(bool isDealer) {
    if (isDealer) return;
    listen(ScheduledAdminChat::Instance(), ScheduledAdminChat::ON_SCHEDULED_ADMIN_CHAT_MESSAGE,
           &ChatHandler::onScheduledLine);
    ScheduledAdminChat::requestStaticRoomMessages();
}

void ChatHandler::add(std::unique_ptr<ChatMessageData> line) {
    // Keeps the log empty once onDispose() has cleared it.
    if (isDisposed()) return;
    _messageData.push_back(std::move(line));
    // One line comes in per call, so dropping one is enough to hold the limit.
    if (_messageData.size() > MAX_MESSAGES) _messageData.pop_front();
    dispatch(MESSAGE_ADDED, _messageData.back()->getFormattedText());
}

std::string ChatHandler::getFormattedText() const {
    std::string text;
    for (const auto& line : _messageData) text += line->getFormattedText() + "\n";
    return text;
}

void ChatHandler::onScheduledLine(const AdminLine& line) {
    if (line.serverRoomId != AdminLine::EVERY_TABLE && line.serverRoomId != _roomId) return;
    // Escaping is off because the message may hold links, whose markup has to survive.
    addMessage(UserChatMessageData(line.senderName, line.colorCode, withLinksEmphasised(line.message),
                                   {.profanityCheck = true, .stripHtml = false}));
}

void ChatHandler::onDispose() {
    _messageData.clear();
    Object::onDispose();
}

} // namespace fennimar
