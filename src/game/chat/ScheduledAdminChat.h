#pragma once

#include <string>
#include <vector>

#include "platform/core/Fields.h"
#include "platform/core/Instances.h"

namespace fennimar {

class Json;

/// A line that the server wants shown in the players' chat. Its message may hold markup.
struct AdminLine {
    static constexpr int EVERY_TABLE = 0;

    std::string senderName;
    std::string message;
    std::string colorCode;
    int serverRoomId = EVERY_TABLE;
};

/// Announces the server's chat lines: those that it pushes at once, and those that it lists again and again.
class ScheduledAdminChat : public Single<ScheduledAdminChat> {
public:
    static constexpr Event<AdminLine> ON_SCHEDULED_ADMIN_CHAT_MESSAGE{"onScheduledAdminChatMessage"};

    ScheduledAdminChat();

    /// The answer replaces the repeating lines, and each of them is shown at once.
    static void requestStaticRoomMessages();

private:
    struct RepeatingLine {
        static constexpr int FOREVER = -1;

        int id = 0;
        AdminLine line;
        int showingsLeft = 0;
        double interval = 0;
        double timeLastSent = 0;
    };

    void listenToConnection();
    void onReply(const Reply& reply);
    void replaceRepeatingLines(const Json& records);
    void showDueLines();
    void show(int id);

    std::vector<RepeatingLine> _staticRoomMessages;
};

} // namespace fennimar
