#pragma once

#include <string>

namespace fennimar {

/// What is done to a chat line's message when its text is made.
struct ChatFilters {
    /// Masks the banned words.
    bool profanityCheck = false;
    /// Escapes the markup characters, after the masking.
    bool stripHtml = true;
};

/// A plain line of a table's chat log.
///
///     ChatMessageData(typed, {.profanityCheck = true}).getFormattedText()
class ChatMessageData {
public:
    static constexpr const char* DEFAULT_COLOUR = "#ffffff";
    static constexpr const char* ADMIN_COLOUR = "#ff0000";

    explicit ChatMessageData(std::string message, ChatFilters filters = {})
        : _message(std::move(message)), _filters(filters) {}
    virtual ~ChatMessageData() = default;

    /// Markup, made afresh each time, so that it follows the banned-word list.
    virtual std::string getFormattedText() const;

private:
    std::string _message;
    ChatFilters _filters;
};

/// A line with its sender's name before it, in a colour such as "#ff8400".
class UserChatMessageData : public ChatMessageData {
public:
    /// An administrator's message is red.
    UserChatMessageData(std::string userName, std::string_view userColour, std::string message,
                        ChatFilters filters = {}, bool isAdmin = false);

    std::string getFormattedText() const override;

private:
    std::string _userName;
    std::string _userColour;
    bool _isAdmin;
};

/// The line between two hands.
class SeparatorChatMessageData : public ChatMessageData {
public:
    SeparatorChatMessageData() : ChatMessageData("---") {}
};

} // namespace fennimar
