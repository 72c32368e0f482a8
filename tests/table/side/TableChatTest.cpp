/*
 * Exercises the dealer log and the player chat from both ends: what Ann sees on her screen, and
 * what the room and Bob receive. SetUp leaves Ann a spectator in a room with Bob, and tests that
 * need her to speak seat her with buyIn first. Log lines are put straight into the table's chat
 * handler, whereas chat goes through the text field or the quick replies and is read back from the
 * messages sent. Texts on the wire are escaped and start with "[0]", or "[1]" when an
 * administrator writes.
 */
#include "game/Table.h"
#include "game/chat/ChatHandler.h"
#include "platform/kit/lists/ListBase.h"
#include "platform/kit/text/TextInput.h"
#include "rewards/shop/Popup_Shop.h"
#include "session/UserData.h"
#include "shell/popups/PopupManager.h"
#include "social/profile/Popup_Profile.h"
#include "social/support/Screen_Support_Support.h"
#include "style/Resource.h"
#include "table/side/chat/Popup_ChatPlayer.h"
#include "tests/table/side/SidePanelTest.h"

namespace fennimar {

using namespace Resource;

namespace {

class TableChat : public SidePanelTest {
protected:
    void SetUp() override {
        SidePanelTest::SetUp();
        const server::Room& room = emptyTable();
        bob.join(room);
        watch(room);
    }

    // Keeps the markup, as the links under test would otherwise be stripped from the line.
    static void logMarkup(const std::string& markup) {
        table()->dealerChatHandler().addMessage(ChatMessageData(markup, {.stripHtml = false}));
    }

    // Finds the field by its prompt, so it must be empty when this is called. An empty text just
    // presses enter.
    void say(std::string_view text) {
        tap("Enter text...");
        type(text);
        key("enter");
        wait(0.5);
    }

    void replyQuickly(std::string_view reply) {
        tap(GFX_PLAYER_CHAT_QUICK_REPLY);
        tap(reply);
        wait(0.5);
    }

    std::vector<std::string> heardByBob() const {
        std::vector<std::string> texts;
        for (const Json& message : bob.messages("said")) texts.push_back(message["text"].text());
        return texts;
    }

    // Initialised while the fixture is constructed, so Bob already exists when SetUp lets him
    // join.
    server::ScriptedPlayer& bob = person("Bob");
};

TEST_F(TableChat, TheLogOpensAtItsEndAndFollowsOnlyAReaderWhoIsThere) {
    // Every third line is long enough to wrap, so the rows differ in height and the end cannot be
    // found from one row height times 150.
    for (int line = 1; line <= 150; ++line) {
        logMarkup("Line " + std::to_string(line) +
                  (line % 3 == 0 ? " is so long that it has to run on into another" : ""));
    }
    tapInStrip(GFX_TABLE_MENU_DEALER_CHAT);
    EXPECT_TRUE(sees("Line 150"));
    for (const char* line : {"First", "Second", "Third"}) logMarkup(line);
    nextFrame();
    EXPECT_TRUE(sees("Third"));

    // Dragging down moves back to earlier lines. The long wait lets the list come to rest, so that
    // a later change of position could only come from the new line.
    drag(at(0.1, 0.2), at(0.1, 0.7));
    wait(5);
    const double position = shown<ListBase>()->scrollPosition();
    logMarkup("Unseen");
    nextFrame();
    EXPECT_FALSE(sees("Unseen"));
    EXPECT_EQ(shown<ListBase>()->scrollPosition(), position);
}

TEST_F(TableChat, LinksOpenAProfileTheShopAndTheBrowser) {
    const auto follow = [this](const std::string& address) {
        const std::string text = "Link to " + address.substr(1);
        logMarkup("<a href='" + address + "'>" + text + "</a>");
        nextFrame();
        // Aims near the start of the text and above its middle, which still hits the link if the
        // text wraps.
        tap(boundsOf(text).at({0.05, 0.25}));
    };
    tapInStrip(GFX_TABLE_MENU_DEALER_CHAT);

    follow("#profile=987654");
    follow("#link=");
    // The one popup is the chat panel itself: an unknown profile and an empty link open nothing.
    EXPECT_EQ(PopupManager::Instance().numChildren(), 1);
    follow("#link=https://a.test/?b=c");
    EXPECT_EQ(recorded.openedAddresses, std::vector<std::string>{"https://a.test/?b=c"});

    follow("#profile=" + std::to_string(sfidOf(bob.id)));
    ASSERT_TRUE(shown<Popup_Profile>());
    // The profile popup appears before its data, so the name has to be waited for.
    waitUntil([] { return screen(*shown<Popup_Profile>()).find("Bob").has_value(); });
    tap(GFX_COMMON_CROSS);

    follow("#bullion");
    EXPECT_TRUE(shown<Popup_Shop>());
}

TEST_F(TableChat, WhatASeatedPlayerTypesOrPicksReachesTheRoomEscaped) {
    buyIn("$10 K");
    tapInStrip(GFX_TABLE_MENU_PLAYER_CHAT);
    say("1 < 2");
    EXPECT_TRUE(screen(*shown<Popup_ChatPlayer>()).find("1 < 2"));
    EXPECT_EQ(shown<TextInput>()->text(), "");
    EXPECT_EQ(sent("rUA").back()["action"].text(), "CHAT: [0]1 &lt; 2");

    // Enter on an empty field sends nothing, while picking the same reply twice sends it twice, so
    // Bob hears three texts.
    say("");
    replyQuickly("Sorry");
    replyQuickly("Sorry");
    EXPECT_EQ(heardByBob(), (std::vector<std::string>{"[0]1 &lt; 2", "[0]Sorry", "[0]Sorry"}));

    // The first cross closes only the quick replies and the second closes the chat.
    tap(GFX_PLAYER_CHAT_QUICK_REPLY);
    tap(GFX_COMMON_CROSS);
    EXPECT_FALSE(sees("Well Played"));
    tap(GFX_COMMON_CROSS);
    EXPECT_FALSE(sees("Player Chat"));
}

TEST_F(TableChat, ASpectatorWritesOnlyAsAnAdministrator) {
    tapInStrip(GFX_TABLE_MENU_PLAYER_CHAT);
    EXPECT_FALSE(shown<TextInput>()->isEnabled());
    EXPECT_FALSE(sees(GFX_PLAYER_CHAT_QUICK_REPLY));

    push("rADM", 1);
    replyQuickly("Great");
    EXPECT_EQ(sent("rUA").back()["action"].text(), "CHAT: [1]Great");

    // Losing the rights midway must close the open replies and discard the draft. The prompt goes
    // too, so nothing invites a spectator to write.
    tap("Enter text...");
    type("Unfinished");
    tap(GFX_PLAYER_CHAT_QUICK_REPLY);
    push("rADM", 0);
    for (const auto gone : {"Well Played", "Unfinished", "Enter text..."}) EXPECT_FALSE(sees(gone));
    EXPECT_FALSE(sees(GFX_PLAYER_CHAT_QUICK_REPLY));
}

TEST_F(TableChat, ABannedPlayerIsToldSoAndTheBanIsAskedAfterAgain) {
    buyIn("$10 K");
    tapInStrip(GFX_TABLE_MENU_PLAYER_CHAT);
    UserData::Instance().setBlockChat(true);
    say("Hello");
    EXPECT_TRUE(sees("Chat Banned"));
    EXPECT_TRUE(heardByBob().empty());

    tap("HELP");
    EXPECT_TRUE(shown<Screen_Support_Support>());
    tap(GFX_COMMON_CROSS);
    tap("OK");
    // The test does not lift the ban it set. The second text gets through because the ban was
    // asked after again in the meantime.
    say("Hello");
    EXPECT_EQ(heardByBob(), std::vector<std::string>{"[0]Hello"});
}

} // namespace

} // namespace fennimar
