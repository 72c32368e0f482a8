/*
 * Makes display markup from a stored message: the base class applies the filters, and the derived
 * class puts the coloured sender's name before the result.
 */
#include "game/chat/ChatMessageData.h"

#include <fmt/core.h>

#include "shell/text/ProfanityUtil.h"
#include "shell/text/StringUtil.h"

namespace fennimar {

namespace {

// The markup goes in as it stands, so callers must have filtered it already.
std::string inColour(std::string_view colour, std::string_view markup) {
    return fmt::format("<font color='{}'>{}</font>", StringUtil::stripHTML(colour), markup);
}

} // namespace

std::string ChatMessageData::getFormattedText() const {
    // Masking comes first so that it sees the message as given, before escaping changes its
    // characters.
    const std::string text = _filters.profanityCheck ? ProfanityUtil::makeStringSafe(_message) : _message;
    return _filters.stripHtml ? StringUtil::stripHTML(text) : text;
}

UserChatMessageData::UserChatMessageData(std::string userName, std::string_view userColour, std::string message,
                                         ChatFilters filters, bool isAdmin)
    : ChatMessageData(std::move(message), filters),
      _userName(std::move(userName)),
      _userColour(userColour),
      _isAdmin(isAdmin) {}

std::string UserChatMessageData::getFormattedText() const {
    const std::string message = ChatMessageData::getFormattedText();
    // The name is escaped whatever the filters say; they govern the message alone.
    return inColour(_userColour, StringUtil::stripHTML(_userName)) + " " +
           (_isAdmin ? inColour(ADMIN_COLOUR, message) : message);
}

} // namespace fennimar
