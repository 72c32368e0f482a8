/*
 * Checks how chat logs turn messages into formatted text, using both the log made with true and
 * the default one. Server lines arrive as JSON inside a single reply argument, built by line and
 * pushLines, and the tests read the outcome back through getFormattedText. Repeating lines depend
 * on time, so the fixture also sets the length of a frame.
 */
#include "game/chat/ChatHandler.h"
#include "platform/core/Text.h"
#include "tests/support/OnlineTest.h"

namespace fennimar {
namespace {

class ChatLog : public OnlineTest {
protected:
    void SetUp() override {
        enterLobby();
        ignoredCommands.insert("gSACSRM");
        // Long frames keep the waits of 100 seconds down to 200 frames.
        frameTime = 0.5;
    }

    static Json line(int id, const char* message, int loops, int room = 0) {
        return Json::object({{"id", id},
                             {"sender_name", "A&B"},
                             {"color_code", "#00ff00"},
                             {"message", message},
                             {"sfs_room_id", room},
                             {"loop_count", loops},
                             {"interval_secs", 25}});
    }

    void pushLines(std::string_view reply, Json::Array lines) {
        push(reply, Json::object({{"responseData", Json::array(std::move(lines))}}).dump());
    }

    static int count(const ChatHandler& log, std::string_view text) {
        // Splitting gives one piece more than there are separators.
        return countOf(split(log.getFormattedText(), text)) - 1;
    }
};

TEST_F(ChatLog, KeepsTheNewestTwoHundredLines) {
    const auto log = make<ChatHandler>(true);
    // The 201st line pushes out the first, and the bracket in front of the number shows that
    // messages are escaped.
    for (int number = 1; number <= 201; ++number) log->addMessage(ChatMessageData("<" + std::to_string(number)));
    EXPECT_THAT(log->getFormattedText(), testing::StartsWith("&lt;2\n&lt;3\n"));
    EXPECT_EQ(count(*log, "\n"), 200);
}

TEST_F(ChatLog, OnlyThePlayersLogOfTheRightRoomTakesTheServersLines) {
    const auto players = make<ChatHandler>();
    const auto dealer = make<ChatHandler>(true);
    players->setRoomId(4);
    // The null entry has to be passed over without upsetting the lines around it.
    pushLines("rSACSM", {line(1, "Get <a href='#chips'>chips</a>", 0, 4), nullptr, line(2, "Elsewhere", 0, 5)});

    EXPECT_EQ(players->getFormattedText(),
              "<font color='#00ff00'>A&amp;B</font> Get <u><b><a href='#chips'>chips</a></b></u>\n");
    EXPECT_EQ(dealer->getFormattedText(), "");
}

TEST_F(ChatLog, RepeatingLinesShowAsOftenAsTheServerSays) {
    const auto log = make<ChatHandler>();
    // At 25 seconds apart, 100 seconds hold four showings: a count of 2 stops early, -1 goes on
    // and -2 shows nothing.
    pushLines("rSACSRM", {line(1, "twice", 2), line(2, "always", -1), line(3, "never", -2)});
    push("rSACSRM", "{oops");
    wait(100);
    EXPECT_EQ(count(*log, "twice"), 2);
    EXPECT_EQ(count(*log, "always"), 4);
    EXPECT_EQ(count(*log, "never"), 0);

    // An empty list ends the repeats, whereas the malformed reply above left them running.
    pushLines("rSACSRM", {});
    wait(100);
    EXPECT_EQ(count(*log, "always"), 4);
}

} // namespace
} // namespace fennimar
