#pragma once

#include <deque>
#include <memory>
#include <string>

#include "game/chat/ChatMessageData.h"
#include "platform/core/Object.h"

namespace fennimar {

struct AdminLine;

/// One of a table's two chat logs: the players', which also takes the server's scheduled lines, or the dealer's.
class ChatHandler : public Object {
public:
    /// Carries the new line's text.
    static constexpr Event<std::string> MESSAGE_ADDED{"onMessageAdded"};

    /// The oldest lines give way beyond this.
    static constexpr std::size_t MAX_MESSAGES = 200;

    explicit ChatHandler(bool isDealer = false);

    /// The game-server room whose scheduled lines it takes, beside those for every table.
    void setRoomId(int roomId) { _roomId = roomId; }

    template <std::derived_from<ChatMessageData> Line>
    void addMessage(Line line) {
        add(std::make_unique<Line>(std::move(line)));
    }

    /// Each line's text and a line feed, oldest first.
    std::string getFormattedText() const;

protected:
    void onDispose() override;

private:
    void add(std::unique_ptr<ChatMessageData> line);
    void onScheduledLine(const AdminLine& line);

    std::deque<std::unique_ptr<ChatMessageData>> _messageData;
    int _roomId = -1;
};

} // namespace fennimar
